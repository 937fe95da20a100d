#pragma once

#include <QByteArray>

// Where the game's sounds go: a RIFF WAVE image is played at once, cutting off the one playing.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QByteArray& wave) = 0;
    // Readies what playing needs where that takes time, so that the first sound need not wait
    // for it; playing works without it.
    virtual void prepare() {}
};
