#pragma once

#include <QByteArray>

// Where the game's sounds go: a RIFF WAVE image is played at once, cutting off the one playing.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QByteArray& wave) = 0;
};
