#include "system/SdlSoundOutput.h"

#include "resources/Sounds.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
    sound.play(Sounds::wave("PLAY", "CUSTOM"));  // and the next sound still plays
    sound.play(wave);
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
