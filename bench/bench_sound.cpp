// How soon a sound starts when the sound device has gone to sleep, as at the first ball of a game:
// from the call of play() to the moment SDL's audio thread takes the first buffer of the sound from
// its queue, on the driver SDL_AUDIODRIVER names (bench.sh: disk, so the thread runs at a device's
// pace). The sound then still has one device buffer to go through the driver. Prints "name value".
//
//   bench_sound [tries (10)]
#include "system/SdlLibrary.h"
#include "system/SdlSoundOutput.h"
#include "resources/Sounds.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The one open audio device of the process, or 0.
SDL_AudioDeviceID openDevice()
{
    for (SDL_AudioDeviceID id = 1; id < 64; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    }
    return 0;
}

// The bytes the sound takes in the queue of a device that took the format asked for (disk does).
Uint32 queuedSize(const QByteArray& wave)
{
    SDL_AudioSpec header{};
    Uint8* pcm = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1, &header, &pcm, &length))
        return 0;
    SDL_AudioCVT cvt{};
    SDL_BuildAudioCVT(&cvt, header.format, header.channels, header.freq, AUDIO_S16SYS, 1,
                      SdlSoundOutput::RequestedRate);
    std::vector<Uint8> out(size_t(length) * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(out.data(), pcm, length);
    cvt.buf = out.data();
    cvt.len = int(length);
    SDL_ConvertAudio(&cvt);
    SDL_FreeWAV(pcm);
    return Uint32(cvt.len_cvt);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int tries = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    const SdlLibrary* sdl = SdlLibrary::load();
    if (!sdl) {
        std::fprintf(stderr, "bench_sound: SDL cannot be loaded\n");
        return 1;
    }
    // Asleep as soon as the queue is dry, so each try wakes it.
    SdlSoundOutput sound(*sdl, 0);
    const QByteArray hit = Sounds::wave("NUMHIT", "CUSTOM");
    sound.play(hit);  // loads SDL's drivers once, as the program's first sound does
    const Uint32 full = queuedSize(hit);
    std::vector<double> ms;
    for (int i = 0; i < tries; ++i) {
        const QDeadlineTimer asleep(5000);
        while (sound.deviceOpen() && !asleep.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        if (sound.deviceOpen()) {
            std::fprintf(stderr, "bench_sound: the device did not go to sleep\n");
            return 1;
        }
        QElapsedTimer clock;
        clock.start();
        sound.play(hit);
        const SDL_AudioDeviceID device = openDevice();
        if (!device || !sound.deviceOpen() || full == 0) {
            std::fprintf(stderr, "bench_sound: the sound did not wake the device\n");
            return 1;
        }
        while (SDL_GetQueuedAudioSize(device) >= full && clock.elapsed() < 1000)
            QThread::usleep(100);
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("wake_median_ms %.2f\nwake_max_ms %.2f\nbuffer_ms %.2f\n", ms[ms.size() / 2], ms.back(),
                SdlSoundOutput::RequestedFrames * 1000.0 / SdlSoundOutput::RequestedRate);
    return 0;
}
