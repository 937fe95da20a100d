#include "Exactly.h"
#include "KeptGames.h"

#include "history/CreditsSeries.h"
#include "history/DrawBoard.h"
#include "history/GameStepper.h"

#include <QTest>

#include <numeric>

Q_DECLARE_METATYPE(DrawBoard::Span)

using namespace KeptGames;

namespace {

QList<int> run(int first, int count)
{
    QList<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// Four games that draw every number once, but for never, not drawn at all, and twice, drawn twice.
QList<PlayedGame> allOnceBut(int never, int twice)
{
    QList<int> balls;
    for (int n = 1; n <= 80; ++n) {
        if (n != never)
            balls.append(n);
    }
    // The second draw of twice in another game than its first.
    balls.insert(balls.indexOf(twice) < 60 ? balls.size() : 0, twice);
    QList<PlayedGame> history(4);
    for (qsizetype i = 0; i < balls.size(); ++i)
        history[i / 20].balls[std::size_t(i % 20)] = balls[i];
    return history;
}

PlayedGame settled(int bet, qint64 win, qint64 creditsAfter)
{
    PlayedGame game;
    game.bet = bet;
    game.win = win;
    game.creditsAfter = creditsAfter;
    return game;
}

}  // namespace

class TestHistoryRules : public QObject
{
    Q_OBJECT

private slots:
    // The counts of each number over the last 10, 100 or all games, the lists of ten in their
    // order (ties: the lower number first) and the quarter of the games expected.
    void theBoardCountsTheGamesOfItsSpan_data()
    {
        QTest::addColumn<int>("kept");
        QTest::addColumn<DrawBoard::Span>("span");
        QTest::addColumn<int>("games");
        QTest::addColumn<QList<int>>("drawnOf1_21_41_61");
        QTest::addColumn<QList<int>>("most");
        QTest::addColumn<QList<int>>("least");
        QTest::addColumn<double>("expected");
        QTest::newRow("last 10") << 150 << DrawBoard::Span::Last10 << 10 << QList<int>{0, 0, 10, 0} << run(41, 10)
                                 << run(1, 10) << 2.5;
        QTest::newRow("last 100") << 150 << DrawBoard::Span::Last100 << 100 << QList<int>{0, 90, 10, 0} << run(21, 10)
                                  << run(1, 10) << 25.0;
        QTest::newRow("all") << 150 << DrawBoard::Span::All << 150 << QList<int>{50, 90, 10, 0} << run(21, 10)
                             << run(61, 10) << 37.5;
        // Fewer kept than the span: every one counts.
        QTest::newRow("last 100 of 60") << 60 << DrawBoard::Span::Last100 << 60 << QList<int>{50, 10, 0, 0}
                                        << run(1, 10) << run(41, 10) << 15.0;
    }
    void theBoardCountsTheGamesOfItsSpan()
    {
        QFETCH(int, kept);
        QFETCH(DrawBoard::Span, span);
        QFETCH(int, games);
        QFETCH(QList<int>, drawnOf1_21_41_61);
        QFETCH(QList<int>, most);
        QFETCH(QList<int>, least);
        QFETCH(double, expected);
        const DrawBoard board = drawBoard(threeEras().mid(0, kept), span);
        QCOMPARE(board.games, games);
        QCOMPARE((QList<int>{board.drawn[1], board.drawn[21], board.drawn[41], board.drawn[61]}), drawnOf1_21_41_61);
        QCOMPARE(board.most, most);
        QCOMPARE(board.least, least);
        QCOMPARE(Exactly{board.expected()}, Exactly{expected});
        QCOMPARE(board.highest, *std::max_element(drawnOf1_21_41_61.begin(), drawnOf1_21_41_61.end()));
        QCOMPARE(board.lowest, 0);
        // Every game draws twenty numbers once each.
        QCOMPARE(std::accumulate(board.drawn.begin(), board.drawn.end(), 0), 20 * games);
    }

    // Among numbers drawn unequally the lists follow the counts, not the numbers.
    void theListsFollowTheCounts()
    {
        QList<PlayedGame> history;
        for (int first : {61, 1, 61, 30, 61, 1})  // 61..80 three times, 1..20 twice, 30..49 once
            history.append(drawingFrom(first));
        const DrawBoard board = drawBoard(history, DrawBoard::Span::All);
        QCOMPARE(board.most, run(61, 10));
        QCOMPARE(board.least, (QList<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 50}));
        QCOMPARE(board.drawn[20], 2);
        QCOMPARE(board.drawn[30], 1);
        QCOMPARE(board.highest, 3);
        history.append(drawingFrom(21));  // now every number is drawn
        history.append(drawingFrom(50));
        QCOMPARE(drawBoard(history, DrawBoard::Span::All).lowest, 1);
    }

    // A number drawn less than every other heads the least drawn and gives the board its lowest
    // count alone; one drawn more than every other, the most drawn and the highest. The rest of
    // each list follows by number.
    void aSingleLeastAndMostDrawnNumberStandsFirst_data()
    {
        QTest::addColumn<int>("never");
        QTest::addColumn<int>("twice");
        QTest::addColumn<QList<int>>("least");
        QTest::addColumn<QList<int>>("most");
        QTest::newRow("the last never, one of the middle twice")
            << 80 << 60 << (QList<int>{80, 1, 2, 3, 4, 5, 6, 7, 8, 9}) << (QList<int>{60, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        QTest::newRow("the first never, the last twice")
            << 1 << 80 << (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << (QList<int>{80, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QTest::newRow("neighbours in the middle")
            << 41 << 40 << (QList<int>{41, 1, 2, 3, 4, 5, 6, 7, 8, 9}) << (QList<int>{40, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    void aSingleLeastAndMostDrawnNumberStandsFirst()
    {
        QFETCH(int, never);
        QFETCH(int, twice);
        QFETCH(QList<int>, least);
        QFETCH(QList<int>, most);
        const DrawBoard board = drawBoard(allOnceBut(never, twice), DrawBoard::Span::All);
        QCOMPARE(board.games, 4);
        QCOMPARE(board.drawn[std::size_t(never)], 0);
        QCOMPARE(board.drawn[std::size_t(twice)], 2);
        QCOMPARE(std::count(board.drawn.begin() + 1, board.drawn.end(), 1), 78);
        QCOMPARE(board.lowest, 0);
        QCOMPARE(board.highest, 2);
        QCOMPARE(board.least, least);
        QCOMPARE(board.most, most);
    }

    // A loan shows where a game began with more than the game before left: 390 left, then a game of
    // bet 5 that won 10 and left 475 began with 470, so 80 came in between. Before the first game
    // a player has nothing: what it began with came from the ATM when the record's loans are just
    // that, what came in between the games and what came in since the last; otherwise the kept
    // games began later, with credits carried over from games no longer kept.
    void theCreditsMarkEachLoan_data()
    {
        QTest::addColumn<QList<PlayedGame>>("history");
        QTest::addColumn<qint64>("loans");
        QTest::addColumn<qint64>("credits");
        QTest::addColumn<QList<qint64>>("borrowed");
        const QList<PlayedGame> course = {settled(5, 0, 395),  settled(5, 0, 390), settled(5, 10, 475),
                                          settled(8, 40, 507), settled(2, 0, 2),   settled(4, 0, 78)};
        // The win of the fourth is no loan; the fifth began with less than was left (another
        // player's record, a cleared file): no loan either; the last began with 82 after 2.
        QTest::newRow("a loan before the first game and between games")
            << course << qint64(560) << qint64(78) << QList<qint64>{400, 0, 80, 0, 0, 80};
        QTest::newRow("and a loan since the last game")
            << course << qint64(640) << qint64(158) << QList<qint64>{400, 0, 80, 0, 0, 80};
        QTest::newRow("credits carried over from games no longer kept")
            << course << qint64(400) << qint64(78) << QList<qint64>{0, 0, 80, 0, 0, 80};
        QTest::newRow("loans of more than came in")
            << course << qint64(800) << qint64(78) << QList<qint64>{0, 0, 80, 0, 0, 80};
        QTest::newRow("a first game that won back its bet") << QList<PlayedGame>{settled(2, 2, 80), settled(1, 0, 79)}
                                                            << qint64(80) << qint64(79) << QList<qint64>{80, 0};
        // A bet raised above the credits leaves them below nothing: no money came in for that.
        QTest::newRow("a first game begun with no credits") << QList<PlayedGame>{settled(1, 0, -1), settled(1, 0, -2)}
                                                            << qint64(0) << qint64(-2) << QList<qint64>{0, 0};
        QTest::newRow("no games") << QList<PlayedGame>{} << qint64(80) << qint64(80) << QList<qint64>{};
    }
    void theCreditsMarkEachLoan()
    {
        QFETCH(QList<PlayedGame>, history);
        QFETCH(qint64, loans);
        QFETCH(qint64, credits);
        QFETCH(QList<qint64>, borrowed);
        const QList<CreditsPoint> series = creditsSeries(history, CreditsBook{loans, credits});
        QList<qint64> after, came;
        for (const CreditsPoint& point : series) {
            after << point.credits;
            came << point.borrowed;
        }
        QList<qint64> kept;
        for (const PlayedGame& game : history)
            kept << game.creditsAfter;
        QCOMPARE(after, kept);
        QCOMPARE(came, borrowed);
    }

    void theStepperGoesBackAndForthWithinTheGames()
    {
        GameStepper none(0);
        QCOMPARE(none.index(), -1);
        QVERIFY(!none.back() && !none.forth() && !none.first() && !none.last());
        QCOMPARE(none.index(), -1);

        GameStepper stepper(3);
        QCOMPARE(stepper.index(), 2);  // on the last
        QVERIFY(stepper.atLast() && !stepper.forth());
        QVERIFY(stepper.back() && stepper.back());
        QCOMPARE(stepper.index(), 0);
        QVERIFY(stepper.atFirst() && !stepper.back() && !stepper.first());
        QVERIFY(stepper.last());
        QCOMPARE(stepper.index(), 2);
        QVERIFY(stepper.first());
        QVERIFY(stepper.forth());
        QCOMPARE(stepper.index(), 1);
    }
};

QTEST_APPLESS_MAIN(TestHistoryRules)
#include "test_history_rules.moc"
