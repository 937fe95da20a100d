#include "Exactly.h"

#include "game/BallDraw.h"
#include "game/Settlement.h"
#include "game/Speed.h"
#include "game/Bet.h"


#include <QTest>

#include <algorithm>


// The two games on offer, named for the tables below.
enum class Variant { Classic, Wild };
Q_DECLARE_METATYPE(Variant)

const GameVariant& of(Variant variant) { return GameVariants::all()[variant == Variant::Classic ? 0 : 1]; }

class TestSettlement : public QObject
{
    Q_OBJECT
private slots:
    void settleGame_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<int>("spots");
        QTest::addColumn<int>("hits");
        QTest::addColumn<int>("bet");
        QTest::addColumn<qint64>("win");
        QTest::addColumn<QString>("status");
        QTest::newRow("classic 5 spots, 4 hits, bet 2")
            << Variant::Classic << 5 << 4 << 2 << qint64(40) << "Winner Paid............. 40";
        QTest::newRow("wild 4 spots, 2 hits: no row") << Variant::Wild << 4 << 2 << 1 << qint64(0) << "   Game Over ";
        QTest::newRow("2 spots, 1 hit") << Variant::Classic << 2 << 1 << 3 << qint64(0) << "   Game Over ";
        QTest::newRow("no hits") << Variant::Classic << 10 << 0 << 8 << qint64(0) << "   Game Over ";
        QTest::newRow("classic 10 of 10 at bet 8")
            << Variant::Classic << 10 << 10 << 8 << qint64(4000) << "Winner Paid............. 4000";
    }
    void settleGame()
    {
        QFETCH(Variant, variant);
        QFETCH(int, spots);
        QFETCH(int, hits);
        QFETCH(int, bet);
        QFETCH(qint64, win);
        QFETCH(QString, status);
        PayRows rows;
        rows.show(of(variant), spots, bet);
        PlayerRecordTable record;
        record(spots, hits) = 5;
        record(spots, hits + 11) = 7;
        record(spots, hits + 22) = 9;
        record(1, 33) = 123;
        const PlayerRecordTable before = record;

        const Settlement::Result result = Settlement::settleGame(record, rows, spots, hits, bet);
        QCOMPARE(result.win, win);
        QCOMPARE(result.status, status);
        QCOMPARE(record(spots, hits), 6);
        QCOMPARE(record(spots, hits + 11), 7 + bet);
        QCOMPARE(record(spots, hits + 22), 9 + win);
        // Nothing else of the record moves, the credits least of all.
        PlayerRecordTable others = record;
        others(spots, hits) = 5;
        others(spots, hits + 11) = 7;
        others(spots, hits + 22) = 9;
        QVERIFY(others == before);
    }

    void afterGame_data()
    {
        QTest::addColumn<qint64>("credits");  // left after the bet
        QTest::addColumn<int>("bet");
        QTest::addColumn<qint64>("win");
        QTest::addColumn<bool>("countUp");
        QTest::addColumn<bool>("allButtons");
        QTest::addColumn<bool>("exitAndStats");
        QTest::addColumn<int>("lowerBet");  // 0: unchanged
        QTest::addColumn<qint64>("recordCredits");
        QTest::newRow("a win counts up") << qint64(392) << 8 << qint64(40) << true << false << false << 0
                                         << qint64(432);
        QTest::newRow("enough for the next bet")
            << qint64(8) << 8 << qint64(0) << false << true << false << 0 << qint64(8);
        QTest::newRow("13 credits, bet 8, no win")
            << qint64(5) << 8 << qint64(0) << false << true << false << 5 << qint64(5);
        QTest::newRow("credits were the bet")
            << qint64(0) << 3 << qint64(0) << false << false << true << 0 << qint64(0);
        QTest::newRow("0 left and a win of 12")
            << qint64(0) << 2 << qint64(12) << true << false << true << 0 << qint64(12);
        QTest::newRow("below zero is as zero")
            << qint64(-5) << 8 << qint64(0) << false << false << true << 0 << qint64(-5);
    }
    void afterGame()
    {
        QFETCH(qint64, credits);
        QFETCH(int, bet);
        QFETCH(qint64, win);
        QFETCH(bool, countUp);
        QFETCH(bool, allButtons);
        QFETCH(bool, exitAndStats);
        QFETCH(int, lowerBet);
        QFETCH(qint64, recordCredits);
        const Settlement::AfterGame next = Settlement::afterGame(credits, bet, win);
        QCOMPARE(next.countUp, countUp);
        QCOMPARE(next.allButtons, allButtons);
        QCOMPARE(next.exitAndStats, exitAndStats);
        QCOMPARE(next.lowerBet.value_or(0), lowerBet);
        QCOMPARE(next.recordCredits, recordCredits);
    }

    void speedLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("interval");
        QTest::addColumn<double>("pause");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << 500 << 0.5 << "Slowest";
        QTest::newRow("2") << 2 << 400 << 0.4 << "Slower";
        QTest::newRow("3") << 3 << 300 << 0.3 << "Medium";
        QTest::newRow("4") << 4 << 100 << 0.2 << "Faster";
        QTest::newRow("5") << 5 << 50 << 0.1 << "Fastest";
        QTest::newRow("0") << 0 << 300 << 0.3 << "Speed";
        QTest::newRow("6") << 6 << 300 << 0.3 << "Speed";
    }
    void speedLevels()
    {
        QFETCH(int, level);
        QFETCH(int, interval);
        QFETCH(double, pause);
        QFETCH(QString, name);
        double PauseLength = -1;
        QCOMPARE(Speed::speedInterval(level, PauseLength), interval);
        QCOMPARE(Exactly{PauseLength}, Exactly{pause});
        QCOMPARE(Speed::name(level), name);
    }

    void betArrows_data()
    {
        QTest::addColumn<int>("bet");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("changed");
        QTest::newRow("7 up") << 7 << 0 << 8 << true;
        QTest::newRow("8 up refused") << 8 << 0 << 8 << false;
        QTest::newRow("2 down") << 2 << 1 << 1 << true;
        QTest::newRow("1 down refused") << 1 << 1 << 1 << false;
    }
    void betArrows()
    {
        QFETCH(int, bet);
        QFETCH(int, index);
        QFETCH(int, after);
        QFETCH(bool, changed);
        const Bet::ArrowClick click = Bet::click(bet, index);
        QCOMPARE(click.bet, after);
        QCOMPARE(click.changed, changed);
    }
};

QTEST_GUILESS_MAIN(TestSettlement)
#include "test_settlement.moc"
