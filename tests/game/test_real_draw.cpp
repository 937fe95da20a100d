#include "CardControls.h"
#include "TestSeams.h"

#include "game/frmCard.h"
#include "system/ProgramFolder.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// One draw on the real timers, as the player sees it: at the fastest level twenty balls take
// about two seconds, and the screen's other timers tick meanwhile.
class TestRealDraw : public QObject
{
    Q_OBJECT
private slots:
    void aRealDrawAtTheFastestLevelEnds()
    {
        QTemporaryDir folder;
        ProgramFolder::setPath(folder.path());
        FakeMessageBoxes messages;
        RecordingSound sound;
        ScriptedRandom random;
        TimerPacing pacing;
        ProgramState state(Seams{messages, sound, random, pacing});

        frmCard card(state);
        card.round().setVariant(*GameVariants::byTitle(QStringLiteral("Classic Keno")));
        card.round().setCredits(100);
        card.round().setSpeedLevel(5);
        card.round().toggle(1);
        card.round().toggle(2);
        card.show();

        int otherTicks = 0;
        QTimer other;
        QObject::connect(&other, &QTimer::timeout, [&otherTicks] { ++otherTicks; });
        other.start(100);

        QSignalSpy settled(&card.round(), &Round::settled);
        QElapsedTimer clock;
        clock.start();
        card.round().press(Round::Play);
        QVERIFY(card.round().isDrawing());
        QVERIFY(settled.wait(10000));
        const qint64 took = clock.elapsed();
        QVERIFY2(took >= 1900 && took < 6000, qPrintable(QString::number(took)));
        QVERIFY(otherTicks >= 10);
        QCOMPARE(sound.played.size(), 20);
        QCOMPARE(state.session().record()(2, 0) + state.session().record()(2, 1) + state.session().record()(2, 2), 1);
        ProgramFolder::setPath(QString());
    }
};

QTEST_MAIN(TestRealDraw)
#include "test_real_draw.moc"
