#pragma once

#include "resources/Sounds.h"

#include <QByteArray>
#include <QString>

class MessageBoxes;
class SoundOutput;

// Plays the built-in sounds. The bytes of the sound last started stay here until the next one
// replaces them, so they outlive the sound that plays from them.
class WavePlayer
{
public:
    WavePlayer(SoundOutput& output, MessageBoxes& messages);

    // Plays the named resource at once and returns; a name that is no resource is said in a box.
    void playResWave(const QString& name, const QString& type);
    void play(Sounds::Sound sound) { playResWave(Sounds::name(sound), Sounds::Type); }

    const QByteArray& soundBuffer() const { return m_soundBuffer; }

    // Readies the output for the sounds to come, where that takes time (see SoundOutput).
    void prepare();

    // Muted, no sound reaches the output at all; for the rest of the run, not kept.
    bool isMuted() const { return m_muted; }
    void setMuted(bool muted) { m_muted = muted; }
    void toggleMuted() { m_muted = !m_muted; }

private:
    SoundOutput& m_output;
    MessageBoxes& m_messages;
    QByteArray m_soundBuffer;
    bool m_boxOpen = false;
    bool m_muted = false;
};
