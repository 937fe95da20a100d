#pragma once

#include <QByteArray>
#include <QString>

// The three built-in sounds of type "CUSTOM" ("NUMHIT", "PLAY", "CASH"), RIFF WAVE images of 8-bit
// mono PCM built in memory.
namespace Sounds {

enum class Sound { NumberHit, Play, Cash };

// The resource's name and type, as playResWave takes them.
QString name(Sound sound);
inline const QString Type = QStringLiteral("CUSTOM");

// An empty array for a name or type that is no sound of the program.
QByteArray wave(const QString& name, const QString& type);

}  // namespace Sounds
