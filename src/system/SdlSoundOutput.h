#pragma once

#include "SoundOutput.h"

#include <QtGlobal>

// The game's sounds through SDL's audio queue. SDL, its audio subsystem and the device are opened on
// the first sound; when any cannot be opened the game stays silent from then on, without a message.
class SdlSoundOutput final : public SoundOutput
{
public:
    // What the device is asked for: 16-bit signed native-order mono at this rate, in buffers of this
    // many frames. A real device may choose otherwise; the sounds are converted to what it chose.
    static constexpr int RequestedRate = 44100;
    static constexpr int RequestedFrames = 512;

    SdlSoundOutput() = default;
    ~SdlSoundOutput() override;

    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    // Converts the RIFF WAVE image to the device's format and starts it at once, dropping what is
    // still queued of the sound before. Never waits; a failure is silence.
    void play(const QByteArray& wave) override;

private:
    bool ready();

    enum class Device { Untried, Open, Failed };
    const struct SdlLibrary* m_sdl = nullptr;
    Device m_state = Device::Untried;
    bool m_subsystem = false;
    quint32 m_device = 0;
    // The format the device chose (an SDL_AudioFormat).
    quint16 m_format = 0;
    int m_channels = 0;
    int m_rate = 0;
};
