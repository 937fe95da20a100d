// The round on its own, as the game screen and auto play drive it: games, a series and a failed
// save, on QtCore alone, without a widget.

#include "RuleSeams.h"
#include "TestFiles.h"
#include "TestFolder.h"
#include "TestGames.h"

#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "core/Session.h"
#include "game/GameVariant.h"
#include "game/Round.h"
#include "system/BackgroundWriter.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace {

// A round of Ann's on a card with picks, and all it talks to: the session saves into a
// players' folder of the test's own.
struct Table
{
    Table(const QString& variant, qint64 credits, int bet, const QList<int>& picks)
    {
        session.setPlayer(QStringLiteral("Ann"));
        session.setCredits(credits);
        session.setBet(bet);
        round.setVariant(*GameVariants::byTitle(variant));
        round.setCredits(credits);
        round.setBet(bet);
        for (int n : picks)
            round.toggle(n);
        QObject::connect(&round, &Round::sound, [this](Sounds::Sound sound) { sounds.append(sound); });
        QObject::connect(&round, &Round::saveFailed, [this](const Session::News& news) { told.append(news); });
    }
    ~Table() { session.waitForSaves(); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // One game with these balls, its win counted up to the end.
    void play(const QList<int>& balls)
    {
        random.scriptBalls(balls);
        round.press(Round::Play);
        while (round.isCountingUp())
            round.countUpTick();
    }

    // The saves asked for are on the disk, and what they found is told.
    void settleSaves()
    {
        session.waitForSaves();
        QCoreApplication::processEvents();
    }

    TestFolder folder;
    BackgroundWriter writer;
    Session session{writer};
    ScriptedRandom random;
    InstantPacing pacing;
    Round round{session, random, pacing};
    QList<Sounds::Sound> sounds;
    QList<Session::News> told;
};

// Twenty balls: the first ones given, then numbers off the card up to twentieth, the last given.
QList<int> balls(const QList<int>& first, int twentieth)
{
    QList<int> drawn = first;
    for (int n = 61; drawn.size() < 19; ++n)
        drawn.append(n);
    drawn.append(twentieth);
    return drawn;
}

PlayerRecordTable onDisk()
{
    PlayerRecordTable record;
    if (loadRecord(record, QStringLiteral("Ann")).status != LoadStatus::Loaded)
        QTest::qFail("no whole record on the disk", __FILE__, __LINE__);
    return record;
}

}  // namespace

class TestRound : public QObject
{
    Q_OBJECT
private slots:
    // A game from PLAY to the last credit counted up: the draw, the pay from the variant's table,
    // the bet taken and the win added, the record and its files, the buttons back.
    void aGameIsDrawnSettledAndSaved_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("credits");
        QTest::addColumn<int>("bet");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<int>("hits");
        QTest::addColumn<qint64>("win");
        QTest::addColumn<int>("betAfter");
        // Classic, 3 spots: 2 hits pay 4 a coin.
        QTest::newRow("classic, two of three")
            << "Classic Keno" << qint64(100) << 2 << QList<int>{5, 17, 60} << balls({5, 17}, 80) << 2 << qint64(8) << 2;
        // Wild, 5 spots: the twentieth ball off the card is the third hit, which pays 1 a coin.
        QTest::newRow("wild, the twentieth ball counts")
            << "Keno Wild" << qint64(100) << 3 << QList<int>{1, 2, 3, 4, 5} << balls({1, 2}, 80) << 3 << qint64(3) << 3;
        // Wild, 2 spots, both hit already: the twentieth adds nothing; 2 hits pay 2 a coin.
        QTest::newRow("wild, every pick hit before the twentieth")
            << "Keno Wild" << qint64(100) << 1 << QList<int>{1, 2} << balls({1, 2}, 80) << 2 << qint64(2) << 1;
        // In the classic game the twentieth ball is a ball like any other.
        QTest::newRow("classic, no wild ball") << "Classic Keno" << qint64(100) << 1 << QList<int>{1, 2, 3, 4, 5}
                                               << balls({1, 2}, 80) << 2 << qint64(0) << 1;
        // No win and fewer credits left than the bet: the bet comes down to the credits.
        QTest::newRow("the bet comes down to the credits")
            << "Classic Keno" << qint64(7) << 5 << QList<int>{1, 2} << balls({}, 80) << 0 << qint64(0) << 2;
    }
    void aGameIsDrawnSettledAndSaved()
    {
        QFETCH(QString, variant);
        QFETCH(qint64, credits);
        QFETCH(int, bet);
        QFETCH(QList<int>, picks);
        QFETCH(QList<int>, drawn);
        QFETCH(int, hits);
        QFETCH(qint64, win);
        QFETCH(int, betAfter);
        Table table(variant, credits, bet, picks);
        QSignalSpy settled(&table.round, &Round::settled);
        QSignalSpy gameOver(&table.round, &Round::gameOver);
        QSignalSpy sessionCredits(&table.session, &Session::creditsChanged);
        table.random.scriptBalls(drawn);
        table.round.press(Round::Play);

        QVERIFY(!table.round.isDrawing());
        QCOMPARE(settled.size(), 1);
        QCOMPARE(settled[0][0].toLongLong(), win);
        QCOMPARE(table.round.card().HitCount, hits);
        QCOMPARE(QList<int>(table.round.card().DrawnBalls.begin() + 1, table.round.card().DrawnBalls.end()), drawn);
        // The record holds the credits after the game at once; the card counts the win up.
        QCOMPARE(table.session.credits(), credits - bet + win);
        // Announced once, where the game changed them.
        QCOMPARE(sessionCredits.size(), win == bet ? 0 : 1);
        if (!sessionCredits.isEmpty())
            QCOMPARE(sessionCredits[0][0].toLongLong(), credits - bet + win);
        QCOMPARE(table.round.card().credits, credits - bet);
        QCOMPARE(table.round.isCountingUp(), win > 0);
        QCOMPARE(gameOver.size(), win > 0 ? 0 : 1);
        while (table.round.isCountingUp())
            table.round.countUpTick();
        QCOMPARE(gameOver.size(), 1);
        QCOMPARE(table.round.card().credits, credits - bet + win);

        // A sound for each ball that landed, then one for each credit counted up.
        QCOMPARE(table.sounds.size(), 20 + win);
        QCOMPARE(table.sounds.count(Sounds::Sound::Cash), win);
        const PlayerRecordTable& record = table.session.record();
        QCOMPARE(record(int(picks.size()), hits), 1);
        QCOMPARE(record(PlayerRecordTable::BetColumn, PlayerRecordTable::StatsRow), betAfter);
        QCOMPARE(table.round.card().bet, betAfter);
        QVERIFY(table.round.offers(Round::Exit));
        QCOMPARE(table.round.offers(Round::Play), credits - bet > 0);

        table.settleSaves();
        QCOMPARE(onDisk(), record);
        const QList<PlayedGame> games = loadHistory(QStringLiteral("Ann")).games;
        QCOMPARE(games.size(), 1);
        QCOMPARE(games[0].variant, variant);
        QCOMPARE(games[0].hits, hits);
        QCOMPARE(games[0].win, win);
        QCOMPARE(games[0].creditsAfter, credits - bet + win);
        QVERIFY(!games[0].autoPlay);
        QVERIFY(table.told.isEmpty());
    }

    // Auto play drives the round through the same calls: while its series runs there is no quick
    // pick, and a game started by the series is the series' even when F10 ends it meanwhile.
    void aSeriesPlaysItsGamesAsTheSeries()
    {
        Table table(QStringLiteral("Classic Keno"), 100, 1, {1, 2});
        QSignalSpy running(&table.round, &Round::seriesRunningChanged);
        QSignalSpy stop(&table.round, &Round::seriesStopRequested);
        table.round.stopSeries();  // F10 without a series is no key of the round's
        table.round.setSeriesRunning(true);
        table.round.quickPick();
        QCOMPARE(table.round.card().PickCount, 2);
        table.play(balls({1}, 80));
        table.play(balls({1, 2}, 80));  // 2 hits of 2 pay 15
        table.pacing.hold = true;
        table.random.scriptBalls(balls({}, 80));
        table.round.press(Round::Play);
        QVERIFY(table.round.isDrawing());
        table.round.stopSeries();  // F10 during the third game: the series is asked to end
        QCOMPARE(stop.size(), 1);
        table.round.setSeriesRunning(false);  // as auto play answers it
        table.pacing.runAll();
        table.pacing.hold = false;
        QVERIFY(!table.round.isDrawing());
        table.play(balls({2}, 80));  // by hand
        QCOMPARE(running.size(), 2);

        table.settleSaves();
        const QList<PlayedGame> games = loadHistory(QStringLiteral("Ann")).games;
        QCOMPARE(games.size(), 4);
        QList<bool> bySeries;
        for (const PlayedGame& game : games)
            bySeries.append(game.autoPlay);
        QCOMPARE(bySeries, (QList<bool>{true, true, true, false}));
        QCOMPARE(creditsOf(games), (QList<qint64>{99, 113, 112, 111}));
        QCOMPARE(table.session.credits(), 111);
        QCOMPARE(onDisk().credits(), 111);
    }

    // A game whose record cannot be saved: the round says so, once, for its screen to show, and
    // the game joins the history only with the next save of the record that succeeds.
    void aFailedSaveIsToldByTheRound()
    {
        Table table(QStringLiteral("Classic Keno"), 100, 1, {1, 2});
        QSignalSpy worksAgain(&table.session, &Session::savesWorkAgain);
        const QString file = RecordFile::path(QStringLiteral("Ann"));
        putInPlace(QStringLiteral("directory"), file);
        table.play(balls({1}, 80));
        table.settleSaves();
        QCOMPARE(table.told.size(), 1);
        QCOMPARE(table.told[0].kind, Session::News::RecordNotSaved);
        QCOMPARE(table.told[0].file, file);
        QVERIFY(!table.told[0].reason.isEmpty());
        QCOMPARE(loadHistory(QStringLiteral("Ann")).games.size(), 0);  // never ahead of the record
        QCOMPARE(table.session.history(nullptr).size(), 1);            // the sitting's all the same

        table.play(balls({1}, 80));
        table.settleSaves();
        QCOMPARE(table.told.size(), 1);  // told once until a save succeeds
        QVERIFY(worksAgain.isEmpty());

        QVERIFY(QDir().rmdir(file));
        table.play(balls({1}, 80));
        table.settleSaves();
        QCOMPARE(table.told.size(), 1);
        QVERIFY(worksAgain.contains(QVariantList{false}));
        QCOMPARE(onDisk().credits(), 97);
        QCOMPARE(creditsOf(loadHistory(QStringLiteral("Ann")).games), (QList<qint64>{99, 98, 97}));
    }

    // What another asked to save is not the round's news: its screen is told instead.
    void aSaveAskedByAnotherIsNotTheRounds()
    {
        Table table(QStringLiteral("Classic Keno"), 100, 1, {1, 2});
        QObject teller;
        QList<QObject*> askers;
        QObject::connect(&table.session, &Session::told,
                         [&askers](const Session::News&, QObject* asker) { askers.append(asker); });
        putInPlace(QStringLiteral("directory"), RecordFile::path(QStringLiteral("Ann")));
        table.session.saveRecordSoon(&teller);
        table.settleSaves();
        QCOMPARE(askers, QList<QObject*>{&teller});
        QVERIFY(table.told.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRound)
#include "test_round.moc"
