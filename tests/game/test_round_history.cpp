// A settled game on the real game screen reaches the player's history as it was played.

#include "TestSeams.h"

#include "core/HistoryFile.h"
#include "game/frmCard.h"

#include <QDir>
#include <QTest>

class TestRoundHistory : public QObject
{
    Q_OBJECT
private slots:
    // A game of "Keno Wild" by hand: its card, its balls in the order drawn with the wild one,
    // its pay and the credits after it are in the history file before the win is counted up.
    void aSettledGameReachesTheHistory()
    {
        TestProgram program;
        ProgramState& state = program.state;
        state.session().setPlayer(QStringLiteral("Ann"));
        frmCard card(state);
        card.round().setVariant(*GameVariants::byTitle(QStringLiteral("Keno Wild")));
        card.round().setCredits(100);
        card.round().setBet(2);
        card.show();
        for (int n : {40, 3, 77, 12, 5})
            card.round().toggle(n);
        // Two picks hit, then misses, and the wild twentieth ball off the card: three hits.
        const QList<int> balls = {77, 1, 3, 2, 4, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 80};
        program.random.scriptBalls(balls);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        card.round().press(Round::Play);
        QVERIFY(!card.round().isDrawing());
        QVERIFY(card.round().isCountingUp());
        state.waitForSaves();

        const HistoryLoad load = loadHistory(QStringLiteral("Ann"));
        QCOMPARE(load.status, HistoryStatus::Loaded);
        QCOMPARE(load.games.size(), 1);
        const PlayedGame& game = load.games[0];
        QCOMPARE(game.variant, QStringLiteral("Keno Wild"));
        QCOMPARE(game.bet, 2);
        QCOMPARE(game.picks, (QList<int>{3, 5, 12, 40, 77}));
        QCOMPARE(QList<int>(game.balls.begin(), game.balls.end()), balls);
        QVERIFY(game.wildBall);
        QCOMPARE(game.hits, 3);
        QCOMPARE(game.hits, card.round().card().HitCount);
        QVERIFY(game.win > 0);
        QCOMPARE(game.win, card.round().card().WinCredits);
        QCOMPARE(game.creditsAfter, 100 - 2 + game.win);
        QCOMPARE(game.creditsAfter, state.session().record().credits());
        QVERIFY(!game.autoPlay);
        QVERIFY(game.time >= before && game.time <= QDateTime::currentDateTime());
        QCOMPARE(game.time.offsetFromUtc(), QDateTime::currentDateTime().offsetFromUtc());
        QCOMPARE(state.history(nullptr), load.games);
    }

    // A game whose record cannot be saved: the round tells the game screen, which shows the box
    // over itself; the box goes once a later game's save succeeds.
    void aFailedSaveIsShownOverTheGameScreen()
    {
        TestProgram program;
        program.messages.holdOpen = true;
        ProgramState& state = program.state;
        state.session().setPlayer(QStringLiteral("Ann"));
        frmCard card(state);
        card.round().setCredits(100);
        card.show();
        for (int n : {1, 2})
            card.round().toggle(n);
        QVERIFY(QDir(program.folder()).mkdir(QStringLiteral("AnnCLASSIC.KSF")));
        card.round().press(Round::Play);
        state.waitForSaves();
        QTRY_COMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QStringLiteral("The Record Was Not Saved"));
        QCOMPARE(program.messages.shown[0].owner, static_cast<const QWidget*>(&card));
        QVERIFY(!program.messages.shown[0].withdrawn);

        QVERIFY(QDir(program.folder()).rmdir(QStringLiteral("AnnCLASSIC.KSF")));
        while (card.round().isCountingUp())
            card.round().skipCountUp();
        card.round().press(Round::Play);
        state.waitForSaves();
        QTRY_VERIFY(program.messages.shown[0].withdrawn);
        QCOMPARE(program.messages.shown.size(), 1);
    }
};

QTEST_MAIN(TestRoundHistory)
#include "test_round_history.moc"
