#include "resources/Sounds.h"

#include "support/TestSeams.h"

#include <QtTest>

class TestWavePlayer : public QObject
{
    Q_OBJECT

private slots:
    void playsTheResource();
    void unknownResourceIsSaid();
    void aMissingSoundShowsOneBoxAtATime();
    void mutedNothingReachesTheOutput();
};

void TestWavePlayer::mutedNothingReachesTheOutput()
{
    TestProgram p;
    p.state.sounds().setMuted(true);
    for (Sounds::Sound sound : {Sounds::Sound::NumberHit, Sounds::Sound::Play, Sounds::Sound::Cash})
        p.state.sounds().play(sound);
    QVERIFY(p.sound.played.isEmpty());
    QVERIFY(p.state.sounds().soundBuffer().isEmpty());
    p.state.sounds().setMuted(false);
    p.state.sounds().play(Sounds::Sound::Cash);
    QCOMPARE(p.sound.played, QList<QByteArray>{Sounds::wave("CASH", "CUSTOM")});
}

void TestWavePlayer::playsTheResource()
{
    TestProgram p;
    p.state.sounds().playResWave("NUMHIT", "CUSTOM");

    const QByteArray hit = Sounds::wave("NUMHIT", "CUSTOM");
    QCOMPARE(p.sound.played, QList<QByteArray>{hit});
    QCOMPARE(p.state.sounds().soundBuffer(), hit);
    QVERIFY(p.messages.shown.isEmpty());

    // The next sound replaces the bytes kept.
    p.state.sounds().playResWave("CASH", "CUSTOM");
    QCOMPARE(p.sound.played.size(), 2);
    QCOMPARE(p.state.sounds().soundBuffer(), Sounds::wave("CASH", "CUSTOM"));
}

void TestWavePlayer::unknownResourceIsSaid()
{
    TestProgram p;
    p.state.sounds().playResWave("NUMHITS", "CUSTOM");

    QCOMPARE(p.messages.shown.size(), 1);
    QCOMPARE(p.messages.shown[0].text, QString("Please check the spelling of the ID or TYPE."));
    QVERIFY(!p.messages.shown[0].question);
    QVERIFY(p.sound.played.isEmpty());
}

// The draw goes on while the box is up; the next misses show no second box until it is closed.
void TestWavePlayer::aMissingSoundShowsOneBoxAtATime()
{
    TestProgram p;
    p.messages.holdOpen = true;
    for (int ball = 0; ball < 20; ++ball)
        p.state.sounds().playResWave("NOSUCH", "CUSTOM");
    QCOMPARE(p.messages.shown.size(), 1);
    p.messages.closeLast();
    p.state.sounds().playResWave("NOSUCH", "CUSTOM");
    QCOMPARE(p.messages.shown.size(), 2);
}

QTEST_MAIN(TestWavePlayer)
#include "test_wave_player.moc"
