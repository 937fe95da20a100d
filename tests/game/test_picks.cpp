#include "core/Blink.h"
#include "game/GameStart.h"
#include "game/Picks.h"

#include "RuleSeams.h"

#include <QTest>

namespace {

CardStates freshCard()
{
    CardStates states;
    states.fill(CardState::NotPicked);
    return states;
}

}  // namespace

class TestPicks : public QObject
{
    Q_OBJECT
private slots:
    void aClickPicksAndUnpicks()
    {
        CardStates states = freshCard();
        int picks = 0;
        QVERIFY(Picks::toggle(states, picks, 7));
        QCOMPARE(states[7], CardState::Picked);
        QCOMPARE(picks, 1);
        QVERIFY(!Picks::canPlay(picks));
        QVERIFY(Picks::toggle(states, picks, 8));
        QVERIFY(Picks::canPlay(picks));
        QVERIFY(Picks::toggle(states, picks, 7));
        QCOMPARE(states[7], CardState::NotPicked);
        QCOMPARE(picks, 1);
    }

    void anEleventhPickIsRefused()
    {
        CardStates states = freshCard();
        int picks = 0;
        for (int n = 1; n <= Picks::Most; ++n)
            QVERIFY(Picks::toggle(states, picks, n));
        QVERIFY(!Picks::toggle(states, picks, 11));
        QCOMPARE(states[11], CardState::NotPicked);
        QCOMPARE(picks, 10);
        // Unpicking is always possible, and frees a place.
        QVERIFY(Picks::toggle(states, picks, 10));
        QVERIFY(Picks::toggle(states, picks, 11));
    }

    void quickPickTakesAsManyAsTheCardHeld_data()
    {
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0 << 5;
        QTest::newRow("one") << 1 << 5;
        QTest::newRow("two") << 2 << 2;
        QTest::newRow("seven") << 7 << 7;
        QTest::newRow("ten") << 10 << 10;
    }
    void quickPickTakesAsManyAsTheCardHeld()
    {
        QFETCH(int, picks);
        QFETCH(int, count);
        QCOMPARE(Picks::quickPickCount(picks), count);
    }

    // Different numbers from the random source, mapped as the balls are; a repeat is drawn again.
    void quickPickDrawsDifferentNumbers()
    {
        ScriptedRandom random;
        random.scriptBalls({17, 80, 17, 1, 80, 44});
        QCOMPARE(Picks::quickPick(4, random), (QList<int>{17, 80, 1, 44}));
    }

    // The marks of a draw are not picks: a click on them changes nothing.
    void drawnNumbersAreLeftAlone_data()
    {
        QTest::addColumn<CardState>("state");
        QTest::newRow("hit") << CardState::Hit;
        QTest::newRow("drawn, not picked") << CardState::DrawnNotPicked;
    }
    void drawnNumbersAreLeftAlone()
    {
        QFETCH(CardState, state);
        CardStates states = freshCard();
        states[30] = state;
        int picks = 3;
        QVERIFY(!Picks::toggle(states, picks, 30));
        QCOMPARE(states[30], state);
        QCOMPARE(picks, 3);
    }

    // The arrows move the focus over the card, ten across and eight down; at an edge it stays,
    // never wrapping into the next row or off the card.
    void theFocusStopsAtTheCardsEdges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("to");
        QTest::newRow("inside: left") << 45 << -1 << 0 << 44;
        QTest::newRow("inside: right") << 45 << 1 << 0 << 46;
        QTest::newRow("inside: up") << 45 << 0 << -1 << 35;
        QTest::newRow("inside: down") << 45 << 0 << 1 << 55;
        QTest::newRow("1, left") << 1 << -1 << 0 << 1;
        QTest::newRow("1, up") << 1 << 0 << -1 << 1;
        QTest::newRow("1, up and left") << 1 << -1 << -1 << 1;
        QTest::newRow("10, right: not into the next row") << 10 << 1 << 0 << 10;
        QTest::newRow("10, up") << 10 << 0 << -1 << 10;
        QTest::newRow("11, left: not into the row above") << 11 << -1 << 0 << 11;
        QTest::newRow("20, right") << 20 << 1 << 0 << 20;
        QTest::newRow("71, left") << 71 << -1 << 0 << 71;
        QTest::newRow("71, down") << 71 << 0 << 1 << 71;
        QTest::newRow("75, down") << 75 << 0 << 1 << 75;
        QTest::newRow("80, right") << 80 << 1 << 0 << 80;
        QTest::newRow("80, down") << 80 << 0 << 1 << 80;
        QTest::newRow("80, down and right") << 80 << 1 << 1 << 80;
        QTest::newRow("70, down onto the last row") << 70 << 0 << 1 << 80;
        QTest::newRow("9, right onto the last column") << 9 << 1 << 0 << 10;
        QTest::newRow("far right") << 41 << 15 << 0 << 50;
        QTest::newRow("far left") << 50 << -15 << 0 << 41;
        QTest::newRow("far down") << 3 << 0 << 20 << 73;
        QTest::newRow("far up") << 78 << 0 << -20 << 8;
        QTest::newRow("far beyond a corner") << 1 << 99 << 99 << 80;
    }
    void theFocusStopsAtTheCardsEdges()
    {
        QFETCH(int, from);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, to);
        QCOMPARE(Picks::moved(from, columns, rows), to);
    }

    // What a game screen takes from the record when a game is chosen.
    void gameStartFromTheRecord_data()
    {
        QTest::addColumn<qint64>("speed");
        QTest::addColumn<qint64>("bet");
        QTest::addColumn<int>("level");     // 0: the screen keeps its own
        QTest::addColumn<int>("shownBet");  // 0: the screen keeps its own
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        QTest::newRow("never set") << qint64(0) << qint64(0) << 0 << 0 << true << true;
        QTest::newRow("level 5, bet 4") << qint64(5) << qint64(4) << 5 << 4 << true << true;
        QTest::newRow("level 3 and bet 1 are the defaults") << qint64(3) << qint64(1) << 0 << 0 << true << false;
        QTest::newRow("bet 8") << qint64(1) << qint64(8) << 1 << 8 << false << true;
        QTest::newRow("a damaged bet is brought to 8") << qint64(2) << qint64(5000) << 2 << 8 << false << true;
        QTest::newRow("a damaged level is shown as it is") << qint64(77) << qint64(2) << 77 << 2 << true << true;
    }
    void gameStartFromTheRecord()
    {
        QFETCH(qint64, speed);
        QFETCH(qint64, bet);
        QFETCH(int, level);
        QFETCH(int, shownBet);
        QFETCH(bool, up);
        QFETCH(bool, down);
        PlayerRecordTable record;
        record(1, 33) = 412;
        record(2, 33) = speed;
        record(3, 33) = bet;
        const GameStart::Settings settings = GameStart::fromRecord(record);
        QCOMPARE(settings.credits, 412);
        QCOMPARE(settings.speedLevel.value_or(0), level);
        QCOMPARE(settings.bet.value_or(0), shownBet);
        QCOMPARE(settings.betArrows.up, up);
        QCOMPARE(settings.betArrows.down, down);
    }

    // From each count, the ticks up to the next that shows: those that see 1 and 6.
    void theBlinkShowsAtOneAndSix_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("ticks");
        const QList<int> expected = {5, 4, 3, 2, 1, 5, 4, 3, 2};  // counts 2..10
        for (int count = 2; count <= 10; ++count)
            QTest::addRow("count %d", count) << count << expected[count - 2];
        QTest::newRow("count 1") << 1 << 1;
        QTest::newRow("count 6") << 6 << 1;
        QTest::newRow("never counted yet") << 0 << 2;
        QTest::newRow("far out of range: tick by tick") << -20 << 1;
    }
    void theBlinkShowsAtOneAndSix()
    {
        QFETCH(int, count);
        QFETCH(int, ticks);
        QCOMPARE(Blink::ticksToNextChange(count), ticks);
    }

    void aHugeLevelStaysWithinWhatTheScreenShows()
    {
        PlayerRecordTable record;
        record(2, 33) = qint64(1) << 40;
        QCOMPARE(GameStart::fromRecord(record).speedLevel.value_or(0), 9999);
    }
};

QTEST_GUILESS_MAIN(TestPicks)
#include "test_picks.moc"
