#include "system/SdlSoundOutput.h"
#include "system/SdlLibrary.h"

#include "resources/Sounds.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

// The one audio device open in this process (the sound output's), or 0 when none is.
SDL_AudioDeviceID openDevice()
{
    for (SDL_AudioDeviceID id = 1; id < 64; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    }
    return 0;
}

// SDL's own calls, reading WAV images through a counter: each read is one conversion of a sound.
int wavesRead = 0;

SDL_AudioSpec* countingLoadWav(SDL_RWops* source, int freeSource, SDL_AudioSpec* format, Uint8** buffer, Uint32* length)
{
    ++wavesRead;
    return SDL_LoadWAV_RW(source, freeSource, format, buffer, length);
}

SdlLibrary countingSdl()
{
    SdlLibrary sdl{};
    sdl.InitSubSystem = &SDL_InitSubSystem;
    sdl.QuitSubSystem = &SDL_QuitSubSystem;
    sdl.OpenAudioDevice = &SDL_OpenAudioDevice;
    sdl.CloseAudioDevice = &SDL_CloseAudioDevice;
    sdl.LockAudioDevice = &SDL_LockAudioDevice;
    sdl.UnlockAudioDevice = &SDL_UnlockAudioDevice;
    sdl.PauseAudioDevice = &SDL_PauseAudioDevice;
    sdl.ClearQueuedAudio = &SDL_ClearQueuedAudio;
    sdl.QueueAudio = &SDL_QueueAudio;
    sdl.GetQueuedAudioSize = &SDL_GetQueuedAudioSize;
    sdl.RWFromConstMem = &SDL_RWFromConstMem;
    sdl.LoadWAV_RW = &countingLoadWav;
    sdl.FreeWAV = &SDL_FreeWAV;
    sdl.BuildAudioCVT = &SDL_BuildAudioCVT;
    sdl.ConvertAudio = &SDL_ConvertAudio;
    return sdl;
}

// What the process writes to its standard error while `run` runs.
template<typename Run>
QByteArray standardErrorOf(Run run)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("stderr.txt"));
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* file = std::fopen(path.constData(), "w");
    dup2(fileno(file), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(file);
    QFile written(QString::fromLocal8Bit(path));
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("unreadable");
}

}  // namespace

class TestSdlSoundOutput : public QObject
{
    Q_OBJECT

private slots:
    void unreadableImageIsSilent_data();
    void unreadableImageIsSilent();
    void noDeviceIsSilentForGood();
    void noSoundCardPrintsNothing();
    void eachSoundIsConvertedOnce();
    void deviceSleepsWhenQuietAndWakesForTheNextSound();
};

void TestSdlSoundOutput::unreadableImageIsSilent_data()
{
    QTest::addColumn<QByteArray>("wave");

    const QByteArray hit = Sounds::wave("NUMHIT", "CUSTOM");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a wave") << QByteArray("this is no sound");
    QTest::newRow("header only") << hit.left(44);
    QTest::newRow("cut in the header") << hit.left(30);
}

void TestSdlSoundOutput::unreadableImageIsSilent()
{
    QFETCH(QByteArray, wave);
    qputenv("SDL_AUDIODRIVER", "dummy");
    SdlSoundOutput sound;
    sound.play(wave);
    // The device opens at the first sound, but nothing is queued and it is not started.
    const SDL_AudioDeviceID device = openDevice();
    QVERIFY(device != 0);
    QCOMPARE(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PAUSED);
    QCOMPARE(SDL_GetQueuedAudioSize(device), 0u);

    // Holding the device's lock keeps the dummy driver from draining the queue meanwhile.
    SDL_LockAudioDevice(device);
    const auto unlock = qScopeGuard([device] { SDL_UnlockAudioDevice(device); });
    sound.play(Sounds::wave("PLAY", "CUSTOM"));  // the next sound still plays
    const Uint32 queued = SDL_GetQueuedAudioSize(device);
    QVERIFY(queued > 0);
    QCOMPARE(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PLAYING);
    sound.play(wave);  // and is not cut off by one that cannot be read
    QCOMPARE(SDL_GetQueuedAudioSize(device), queued);
}

void TestSdlSoundOutput::noDeviceIsSilentForGood()
{
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    SdlSoundOutput sound;
    sound.play(Sounds::wave("NUMHIT", "CUSTOM"));
    sound.play(Sounds::wave("CASH", "CUSTOM"));

    // The failure is remembered: a driver that would work now is not tried for this output.
    QTemporaryDir dir;
    const QString file = dir.filePath("heard.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(file));
    sound.play(Sounds::wave("PLAY", "CUSTOM"));
    QVERIFY(!QFile::exists(file));
}

void TestSdlSoundOutput::noSoundCardPrintsNothing()
{
    // Where ALSA finds no card (as on a build machine) its library would name each one it tried.
    qputenv("SDL_AUDIODRIVER", "alsa");
    qputenv("ALSA_CARD", "no-such-card");
    const QByteArray printed = standardErrorOf([] {
        SdlSoundOutput sound;
        sound.play(Sounds::wave("NUMHIT", "CUSTOM"));
        sound.play(Sounds::wave("PLAY", "CUSTOM"));
    });
    qunsetenv("ALSA_CARD");
    QCOMPARE(printed, QByteArray());
}

void TestSdlSoundOutput::eachSoundIsConvertedOnce()
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    const SdlLibrary sdl = countingSdl();
    wavesRead = 0;
    SdlSoundOutput sound(sdl);
    const QByteArray hit = Sounds::wave("NUMHIT", "CUSTOM");
    sound.play(hit);
    const SDL_AudioDeviceID device = openDevice();
    QVERIFY(device != 0);
    QCOMPARE(wavesRead, 1);

    SDL_LockAudioDevice(device);
    sound.play(QByteArray(hit));  // the same bytes in another array
    const Uint32 again = SDL_GetQueuedAudioSize(device);
    sound.play(Sounds::wave("PLAY", "CUSTOM"));
    sound.play(hit);
    const Uint32 third = SDL_GetQueuedAudioSize(device);
    SDL_UnlockAudioDevice(device);
    QCOMPARE(wavesRead, 2);
    // What is kept is the whole sound, and it is queued whole each time.
    QVERIFY(again > 3000);  // about 37 ms of 16-bit samples at 44.1 kHz
    QCOMPARE(third, again);
}

void TestSdlSoundOutput::deviceSleepsWhenQuietAndWakesForTheNextSound()
{
    // Waits on SDL's own dummy device as it plays out a sound of about 40 ms; bounded.
    qputenv("SDL_AUDIODRIVER", "dummy");
    const SdlLibrary sdl = countingSdl();
    wavesRead = 0;
    SdlSoundOutput sound(sdl, 0);
    sound.play(Sounds::wave("NUMHIT", "CUSTOM"));
    QVERIFY(sound.deviceOpen());
    const SDL_AudioDeviceID device = openDevice();
    QVERIFY(device != 0);
    QCOMPARE(SDL_GetAudioDeviceStatus(device), SDL_AUDIO_PLAYING);

    QTRY_VERIFY_WITH_TIMEOUT(!sound.deviceOpen(), 3000);
    QCOMPARE(SDL_GetQueuedAudioSize(device), 0u);
    QCOMPARE(openDevice(), 0u);  // closed: no audio thread left streaming silence

    sound.play(Sounds::wave("NUMHIT", "CUSTOM"));
    QVERIFY(sound.deviceOpen());
    const SDL_AudioDeviceID woken = openDevice();
    QVERIFY(woken != 0);
    QCOMPARE(SDL_GetAudioDeviceStatus(woken), SDL_AUDIO_PLAYING);
    QCOMPARE(wavesRead, 1);  // the device took the same format again: the sound is not converted again
    QTRY_VERIFY_WITH_TIMEOUT(!sound.deviceOpen(), 3000);
}

QTEST_GUILESS_MAIN(TestSdlSoundOutput)
#include "test_sdl_sound_output.moc"
