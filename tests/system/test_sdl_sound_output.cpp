#include "system/SdlSoundOutput.h"

#include "resources/Sounds.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class TestSdlSoundOutput : public QObject
{
    Q_OBJECT

private slots:
    void unreadableImageIsSilent_data();
    void unreadableImageIsSilent();
    void noDeviceIsSilentForGood();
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

QTEST_GUILESS_MAIN(TestSdlSoundOutput)
#include "test_sdl_sound_output.moc"
