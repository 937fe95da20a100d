// The round on its own, as the game screen and auto play drive it: games of one card and of a
// ticket of several, a series and a failed save, on QtCore alone, without a widget.

#include "RuleSeams.h"
#include "TestFiles.h"
#include "TestFolder.h"
#include "TestGames.h"

#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "core/Session.h"
#include "game/GameVariant.h"
#include "game/Round.h"
#include "game/Settlement.h"
#include "system/BackgroundWriter.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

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

    // Card `card` of the ticket marked with these numbers; card 1 is marked again after.
    void mark(int card, const QList<int>& picks)
    {
        round.markCard(card);
        for (int n : picks)
            round.toggle(n);
        round.markCard(0);
    }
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

// What each number of hits pays a coin, by game and spots, as the pay tables print them: the
// settlement's oracle.
qint64 perCoin(bool wild, int spots, int hits)
{
    static const int classic[11][11] = {
        {},
        {},
        {0, 0, 15},
        {0, 0, 4, 45},
        {0, 0, 2, 5, 75},
        {0, 0, 0, 4, 20, 200},
        {0, 0, 0, 2, 10, 85, 500},
        {0, 0, 0, 2, 5, 16, 155, 500},
        {0, 0, 0, 0, 3, 15, 122, 400, 500},
        {0, 0, 0, 0, 2, 9, 38, 100, 500, 500},
        {0, 0, 0, 0, 2, 8, 30, 100, 275, 500, 500},
    };
    static const int keno[11][11] = {
        {},
        {},
        {0, 0, 2},
        {0, 0, 1, 3},
        {0, 0, 0, 2, 12},
        {0, 0, 0, 1, 3, 41},
        {0, 0, 0, 1, 2, 9, 66},
        {0, 0, 0, 0, 2, 5, 35, 240},
        {0, 0, 0, 0, 1, 5, 16, 122, 500},
        {0, 0, 0, 0, 1, 2, 8, 48, 125, 500},
        {0, 0, 0, 0, 1, 2, 3, 12, 110, 400, 500},
    };
    return (wild ? keno : classic)[spots][hits];
}

// One card settled alone on the draw, by counting: the wild twentieth ball is a hit off the card
// while some of its picks are not hit yet.
struct CardOutcome
{
    int hits = 0;
    qint64 win = 0;
};
CardOutcome alone(const QList<int>& picks, const QList<int>& drawn, bool wild, int bet)
{
    CardOutcome outcome;
    for (int ball : drawn)
        outcome.hits += picks.contains(ball) ? 1 : 0;
    if (wild && !picks.contains(drawn.last()) && outcome.hits < picks.size())
        ++outcome.hits;
    outcome.win = perCoin(wild, int(picks.size()), outcome.hits) * bet;
    return outcome;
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

    // A ticket of several cards on one draw: every card of two spots or more is a game of its
    // own, paid by its own row; the bet is taken once a card, the win is the sum, each card one
    // game of its spots in the statistics. Checked against each card settled alone.
    void aTicketIsSettledCardByCard_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("bet");
        QTest::addColumn<QList<QList<int>>>("cards");
        QTest::addColumn<QList<int>>("drawn");
        QTest::addColumn<qint64>("win");
        // Overlapping cards; card 4 holds one spot, so it neither plays nor costs.
        QTest::newRow("classic, overlapping cards")
            << "Classic Keno" << 2 << QList<QList<int>>{{1, 2, 3, 4, 5}, {3, 4, 5, 6, 7, 8}, {1, 10}, {5}}
            << balls({1, 3, 5, 6, 10}, 80) << qint64(2 * 4 + 2 * 2 + 2 * 15);
        // The wild ball off every card: a hit on cards 1, 2 and 4 (whose one hit pays nothing),
        // not on card 3, whose picks are all hit already.
        QTest::newRow("wild, the wild ball on several cards")
            << "Keno Wild" << 1 << QList<QList<int>>{{1, 2, 3, 4, 5}, {2, 40}, {1, 2}, {7, 8, 9}} << balls({1, 2}, 80)
            << qint64(1 + 2 + 2);
        // The wild ball on card 2's spot: a hit there as any ball, and a wild hit on card 1.
        QTest::newRow("wild, the wild ball on one card's spot")
            << "Keno Wild" << 3 << QList<QList<int>>{{1, 2, 3, 4, 5}, {2, 40}, {}, {}} << balls({1, 2}, 40)
            << qint64(3 * 1 + 3 * 2);
        // Only card 3 plays: a game of one card, as card 1 would be.
        QTest::newRow("classic, card 3 alone")
            << "Classic Keno" << 1 << QList<QList<int>>{{}, {9}, {1, 2, 3}, {}} << balls({1, 2, 3}, 80) << qint64(45);
        // Six, seven, six and one hits; card 3's 61 is among the balls off the other cards.
        QTest::newRow("classic, four cards of ten")
            << "Classic Keno" << 8
            << QList<QList<int>>{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                 {1, 2, 3, 4, 5, 11, 12, 13, 14, 15},
                                 {1, 11, 21, 31, 41, 51, 61, 71, 2, 12},
                                 {16, 17, 18, 19, 20, 21, 22, 23, 24, 25}}
            << balls({1, 2, 3, 4, 5, 6, 11, 12, 21}, 79) << qint64(8 * 30 + 8 * 100 + 8 * 30);
    }
    void aTicketIsSettledCardByCard()
    {
        QFETCH(QString, variant);
        QFETCH(int, bet);
        QFETCH(QList<QList<int>>, cards);
        QFETCH(QList<int>, drawn);
        QFETCH(qint64, win);
        const qint64 credits = 500;
        Table table(variant, credits, bet, cards[0]);
        for (int card = 1; card < int(cards.size()); ++card)
            table.mark(card, cards[card]);
        const bool wild = GameVariants::byTitle(variant)->wildTwentiethBall;

        // The independent settlement: each card of two spots or more alone on the draw.
        PlayerRecordTable expected = table.session.record();
        QList<TicketSettlement::Card> played;
        qint64 oracleWin = 0;
        for (int card = 0; card < int(cards.size()); ++card) {
            if (cards[card].size() < 2)
                continue;
            const int spots = int(cards[card].size());
            const CardOutcome outcome = alone(cards[card], drawn, wild, bet);
            played.append({card, spots, outcome.hits, outcome.win});
            oracleWin += outcome.win;
            expected(spots, outcome.hits) += 1;
            expected(spots, outcome.hits + 11) += bet;
            expected(spots, outcome.hits + 22) += outcome.win;
        }
        QCOMPARE(oracleWin, win);  // the table's own sum, worked out by hand
        const qint64 cost = qint64(played.size()) * bet;
        expected(PlayerRecordTable::CreditsColumn, PlayerRecordTable::StatsRow) = credits - cost + win;

        QSignalSpy settled(&table.round, &Round::settled);
        table.random.scriptBalls(drawn);
        table.round.press(Round::Play);
        QCOMPARE(table.round.card().credits, credits - cost);
        QCOMPARE(settled.size(), 1);
        QCOMPARE(settled[0][0].toLongLong(), win);
        QCOMPARE(table.round.lastCards(), played);
        QCOMPARE(table.round.status(), Settlement::statusFor(win));
        QCOMPARE(table.session.record(), expected);
        while (table.round.isCountingUp())
            table.round.countUpTick();
        QCOMPARE(table.round.card().credits, credits - cost + win);
        QVERIFY(table.round.offers(Round::Play));

        // One sound a ball, the hit's where the ball is on any card; then one a credit.
        int onACard = 0;
        for (int ball : drawn)
            onACard += std::any_of(cards.begin(), cards.end(),
                                   [ball](const QList<int>& c) { return c.contains(ball); });
        QCOMPARE(table.sounds.size(), 20 + win);
        QCOMPARE(table.sounds.count(Sounds::Sound::NumberHit), onACard);

        // The history keeps the game: a game of one card as a single card's, in a file of the
        // first format; a game of several with each card, in the second.
        table.settleSaves();
        QCOMPARE(onDisk(), expected);
        const QList<PlayedGame> games = loadHistory(QStringLiteral("Ann")).games;
        QCOMPARE(games.size(), 1);
        QCOMPARE(games[0].picks, cards[played[0].card]);
        QCOMPARE(games[0].hits, played[0].hits);
        QCOMPARE(games[0].win, win);
        QCOMPARE(games[0].bet, bet);
        QCOMPARE(games[0].cost(), cost);
        QCOMPARE(games[0].creditsAfter, credits - cost + win);
        QList<PlayedGame::Card> kept;
        if (played.size() > 1) {
            for (const TicketSettlement::Card& card : played) {
                QList<int> picks = cards[card.card];
                std::sort(picks.begin(), picks.end());
                kept.append({picks, card.hits, card.win});
            }
        }
        QCOMPARE(games[0].cards, kept);
        QCOMPARE(readFile(HistoryFile::path(QStringLiteral("Ann")))
                     .startsWith(played.size() > 1 ? HistoryFile::headerOfSeveral() : HistoryFile::header()),
                 true);
        QVERIFY(table.told.isEmpty());
    }

    // The card being marked is the board's: after a game each card shows the draw's marks on its
    // own picks, its own hits and its pay table; NEW clears it alone, and quick pick marks it.
    void theMarkedCardIsTheBoards()
    {
        Table table(QStringLiteral("Keno Wild"), 100, 2, {1, 2, 3, 4, 5});
        table.mark(1, {2, 40, 41});
        QSignalSpy marked(&table.round, &Round::markedCardChanged);
        table.play(balls({1, 2, 40}, 80));

        table.round.markCard(1);
        QCOMPARE(marked.size(), 1);
        QCOMPARE(table.round.markedCard(), 1);
        QCOMPARE(table.round.card().PickCount, 3);
        QCOMPARE(table.round.card().HitCount, 3);  // 2 and 40, and the wild ball
        QCOMPARE(table.round.tilePicture(2), QStringLiteral("HIT"));
        QCOMPARE(table.round.tilePicture(41), QStringLiteral("200"));
        QCOMPARE(table.round.tilePicture(1), QStringLiteral("101"));  // drawn, on card 1 only
        QCOMPARE(table.round.tilePicture(5), QStringLiteral("5"));
        QCOMPARE(table.round.tilePicture(80), QStringLiteral("WILD1"));
        QCOMPARE(table.round.payRows()[0].hits, 2);  // three spots: 2 and 3 hits pay
        QCOMPARE(table.round.payRows()[1].win, 2 * 3);
        QVERIFY(!table.round.payRows()[2].visible);

        table.round.press(Round::New);
        QCOMPARE(table.round.ticket().spotCount(1), 0);
        QCOMPARE(table.round.ticket().spots(0), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(table.round.tilePicture(2), QStringLiteral("2"));
        QVERIFY(table.round.offers(Round::Play));  // card 1 still plays
        table.round.markCard(0);
        QCOMPARE(table.round.tilePicture(2), QStringLiteral("200"));  // NEW took the draw's marks
        QCOMPARE(table.round.card().PickCount, 5);

        table.round.markCard(3);
        table.round.quickPick();  // five numbers on an empty card
        QCOMPARE(table.round.ticket().spotCount(3), 5);
        QCOMPARE(table.round.ticket().spotCount(0), 5);
        QCOMPARE(table.round.ticket().playingCount(), 2);
        table.round.markCard(9);  // no such card
        QCOMPARE(table.round.markedCard(), 3);
    }

    // The credits pay the whole ticket: a game that leaves less than its cost lowers the bet to
    // what they pay a card; less than a coin a card offers NEW and EDIT to clear a card, not PLAY.
    void aTicketTheCreditsCannotPay_data()
    {
        QTest::addColumn<qint64>("credits");
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("betAfter");
        QTest::addColumn<bool>("play");
        QTest::newRow("pays the ticket again") << qint64(20) << 2 << 4 << 2 << true;
        QTest::newRow("the bet comes down to a card's share") << qint64(10) << 4 << 2 << 1 << true;
        QTest::newRow("a share of three coins") << qint64(15) << 3 << 3 << 2 << true;
        QTest::newRow("not one coin a card") << qint64(10) << 2 << 4 << 1 << false;
    }
    void aTicketTheCreditsCannotPay()
    {
        QFETCH(qint64, credits);
        QFETCH(int, bet);
        QFETCH(int, cards);
        QFETCH(int, betAfter);
        QFETCH(bool, play);
        Table table(QStringLiteral("Classic Keno"), credits, bet, {1, 2});
        for (int card = 1; card < cards; ++card)
            table.mark(card, {10 * card + 1, 10 * card + 2});
        table.play(balls({}, 80));
        const qint64 left = credits - qint64(cards) * bet;
        QCOMPARE(table.session.credits(), left);
        QCOMPARE(table.round.card().bet, betAfter);
        QCOMPARE(table.session.record()(PlayerRecordTable::BetColumn, PlayerRecordTable::StatsRow), betAfter);
        QCOMPARE(table.round.payRows()[0].win, 15 * betAfter);
        for (Round::Action action : {Round::Exit, Round::Stats, Round::New, Round::Edit})
            QVERIFY(table.round.offers(action));
        QCOMPARE(table.round.offers(Round::Play), play);
        QCOMPARE(table.round.offers(Round::Auto), play);
        if (play)
            return;
        // Cleared down to as many cards as the credits pay a coin each, the ticket plays again.
        table.round.press(Round::Edit);
        table.round.markCard(3);
        table.round.press(Round::New);
        QVERIFY(!table.round.offers(Round::Play));
        table.round.markCard(2);
        table.round.press(Round::New);
        QVERIFY(table.round.offers(Round::Play));
        QCOMPARE(table.round.ticket().cost(table.round.card().bet), left);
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
