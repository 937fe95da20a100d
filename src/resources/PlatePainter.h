#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// The yellow bevelled plates: the lettered picture buttons and plaques, and the arrow squares of the
// bet and speed. Raised, the letters cast a shadow; pressed, the bevel sinks and the shadow is gone.
namespace PlatePainter {

enum class Look { Raised, Pressed };
enum class Arrow { None, Up, Down };

// The letters are as large as those of the hardest to fit of sizedLike (the words of a row of
// plates, text among them) would be, so that the row matches whatever the words of the language.
void lettered(QPainter& painter, QSize size, const QString& text, QColor textColour, Look look,
              const QStringList& sizedLike = {});
// A wider plate whose black lettering sits in an etched frame.
void plaque(QPainter& painter, QSize size, const QString& text, Look look, const QStringList& sizedLike = {});
void arrowSquare(QPainter& painter, QSize size, Arrow arrow, QColor arrowColour, Look look);
// A loudspeaker on the plate, sending out waves; muted, struck through in red.
void speakerSquare(QPainter& painter, QSize size, bool muted, Look look);

}  // namespace PlatePainter
