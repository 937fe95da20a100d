#pragma once

#include "SoundOutput.h"

#include <QByteArray>
#include <QHash>
#include <QTimer>
#include <QtGlobal>

struct SdlLibrary;

// The game's sounds through SDL's audio queue. SDL, its audio subsystem and the device are opened by
// prepare() or the first sound; when any cannot be opened the game stays silent from then on,
// without a message. The program calls it on a thread of its own (SoundThread).
// The device is closed again once its queue has run dry and stayed so for a while, since SDL's audio
// thread streams silence for as long as a device is open, even a paused one; the next sound opens it
// again.
class SdlSoundOutput final : public SoundOutput
{
public:
    // What the device is asked for: 16-bit signed native-order mono at this rate, in buffers of this
    // many frames. A real device may choose otherwise; the sounds are converted to what it chose.
    static constexpr int RequestedRate = 44100;
    static constexpr int RequestedFrames = 512;
    // How long the device stays open after its last sound has played out: longer than the slowest
    // pause between two balls, so a draw keeps it open and only a quiet screen lets it sleep.
    static constexpr int SleepAfterMilliseconds = 1000;

    // Loads SDL at the first sound.
    SdlSoundOutput();
    // Makes its calls through `sdl`, which must outlive the output.
    explicit SdlSoundOutput(const SdlLibrary& sdl, int sleepAfterMilliseconds = SleepAfterMilliseconds);
    ~SdlSoundOutput() override;

    SdlSoundOutput(const SdlSoundOutput&) = delete;
    SdlSoundOutput& operator=(const SdlSoundOutput&) = delete;

    // Starts the RIFF WAVE image at once, dropping what is still queued of the sound before. Each
    // image is converted to the device's format once and kept. Never waits; a failure is silence.
    void play(const QByteArray& wave) override;
    // Loads SDL, starts its audio and opens the device, which sleeps again once it has been quiet
    // for a while.
    void prepare() override;

    // Whether the device is open: from the first sound until it has been quiet for a while.
    bool deviceOpen() const { return m_device != 0; }

private:
    bool ready();
    bool openDevice();
    QByteArray prepared(const QByteArray& wave);
    int milliseconds(qsizetype bytes) const;
    void sleepIfQuiet();

    enum class Device { Untried, Open, Failed };
    const SdlLibrary* m_sdl = nullptr;
    int m_sleepAfter = SleepAfterMilliseconds;
    Device m_state = Device::Untried;
    bool m_subsystem = false;
    quint32 m_device = 0;
    // The format the device chose (an SDL_AudioFormat).
    quint16 m_format = 0;
    int m_channels = 0;
    int m_rate = 0;
    // Each wave image as the device plays it; empty for one SDL cannot read.
    QHash<QByteArray, QByteArray> m_prepared;
    QTimer m_sleep;
};
