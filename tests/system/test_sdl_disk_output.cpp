#include "system/SdlSoundOutput.h"
#include "system/SdlLibrary.h"
#include "resources/Sounds.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// What the sound output queues for a WAV image on a device that took what it asked for (the disk
// and dummy drivers do): the image converted by SDL to 16-bit mono at the requested rate.
QByteArray devicePcm(const QByteArray& wave)
{
    SDL_AudioSpec header{};
    Uint8* pcm = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1, &header, &pcm, &length))
        return {};
    SDL_AudioCVT cvt{};
    SDL_BuildAudioCVT(&cvt, header.format, header.channels, header.freq, AUDIO_S16SYS, 1,
                      SdlSoundOutput::RequestedRate);
    QByteArray out(qsizetype(length) * cvt.len_mult, Qt::Uninitialized);
    std::memcpy(out.data(), pcm, length);
    cvt.buf = reinterpret_cast<Uint8*>(out.data());
    cvt.len = int(length);
    SDL_ConvertAudio(&cvt);
    out.resize(cvt.len_cvt);
    SDL_FreeWAV(pcm);
    return out;
}

}  // namespace

// The disk driver writes what would have been heard to a file, at the pace of a real device and
// through a buffered file. Each test waits (polling, at most a bound well under a second) until the
// sound it expects is in the file, then closes the device so the file is complete.
class TestSdlDiskOutput : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void soundReachesTheDevice();
    void newSoundCutsOffTheOnePlaying();
    void soundPlaysOutWholeBeforeTheDeviceSleeps();

private:
    bool waitForInFile(const QByteArray& pcm);
    QByteArray output() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
};

void TestSdlDiskOutput::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath("heard.raw");
    // Read when the audio subsystem starts, which is at the first sound of each output.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_file));
}

bool TestSdlDiskOutput::waitForInFile(const QByteArray& pcm)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 800) {
        if (output().contains(pcm))
            return true;
        QThread::msleep(5);
    }
    return false;
}

QByteArray TestSdlDiskOutput::output() const
{
    QFile f(m_file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestSdlDiskOutput::soundReachesTheDevice()
{
    const QByteArray hit = devicePcm(Sounds::wave("NUMHIT", "CUSTOM"));
    QVERIFY(hit.size() > 3000);  // about 37 ms of 16-bit samples at 44.1 kHz

    auto sound = std::make_unique<SdlSoundOutput>();
    sound->play(Sounds::wave("NUMHIT", "CUSTOM"));
    QVERIFY(waitForInFile(hit));
    sound.reset();

    const QByteArray heard = output();
    QCOMPARE(heard.count(hit), 1);
}

void TestSdlDiskOutput::newSoundCutsOffTheOnePlaying()
{
    const QByteArray coin = devicePcm(Sounds::wave("CASH", "CUSTOM"));
    const QByteArray tick = devicePcm(Sounds::wave("PLAY", "CUSTOM"));
    // The device may take a buffer of the first sound before the second arrives; the first is
    // longer than two buffers, so it can only come out whole if it was not cut off.
    QVERIFY(coin.size() / 2 > 2 * qsizetype(SdlSoundOutput::RequestedFrames));

    auto sound = std::make_unique<SdlSoundOutput>();
    sound->play(Sounds::wave("CASH", "CUSTOM"));
    sound->play(Sounds::wave("PLAY", "CUSTOM"));
    QVERIFY(waitForInFile(tick));
    sound.reset();

    const QByteArray heard = output();
    QCOMPARE(heard.count(tick), 1);
    QVERIFY(!heard.contains(coin));
}

void TestSdlDiskOutput::soundPlaysOutWholeBeforeTheDeviceSleeps()
{
    const QByteArray coin = devicePcm(Sounds::wave("CASH", "CUSTOM"));
    QVERIFY(coin.size() / 2 > 2 * qsizetype(SdlSoundOutput::RequestedFrames));
    const SdlLibrary* sdl = SdlLibrary::load();
    QVERIFY(sdl);

    // Sleeps as soon as the queue is dry; closing the device completes the file.
    auto sound = std::make_unique<SdlSoundOutput>(*sdl, 0);
    sound->play(Sounds::wave("CASH", "CUSTOM"));
    QTRY_VERIFY_WITH_TIMEOUT(!sound->deviceOpen(), 3000);
    QCOMPARE(output().count(coin), 1);
    sound.reset();
    QCOMPARE(output().count(coin), 1);
}

QTEST_GUILESS_MAIN(TestSdlDiskOutput)
#include "test_sdl_disk_output.moc"
