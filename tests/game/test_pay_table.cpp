#include "game/PayRows.h"
#include "game/PayTable.h"

#include <QRandomGenerator>
#include <QTest>


// The two games on offer, named for the tables below.
enum class Variant { Classic, Wild };
Q_DECLARE_METATYPE(Variant)

const GameVariant& of(Variant variant) { return GameVariants::all()[variant == Variant::Classic ? 0 : 1]; }

namespace {

// The shown rows as "hits:win" pairs, top down.
QString shown(const PayRows& rows)
{
    QStringList pairs;
    for (int i = 0; i < PayRows::Count; ++i) {
        if (rows[i].visible)
            pairs << QStringLiteral("%1:%2").arg(rows[i].hits).arg(rows[i].win);
    }
    return pairs.join(QLatin1Char(' '));
}

}  // namespace

class TestPayTable : public QObject
{
    Q_OBJECT
private slots:
    void rowsForSpotsAndBet_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<int>("spots");
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("rows");
        QTest::newRow("no picks") << Variant::Classic << 0 << 1 << "";
        QTest::newRow("one pick, wild") << Variant::Wild << 1 << 8 << "";
        QTest::newRow("eleven spots") << Variant::Classic << 11 << 1 << "";
        QTest::newRow("classic 2 spots bet 1") << Variant::Classic << 2 << 1 << "2:15";
        QTest::newRow("wild 2 spots bet 3") << Variant::Wild << 2 << 3 << "2:6";
        QTest::newRow("wild 4 spots bet 5: no row for 2 hits") << Variant::Wild << 4 << 5 << "3:10 4:60";
        QTest::newRow("classic 4 spots pays 2 hits") << Variant::Classic << 4 << 1 << "2:2 3:5 4:75";
        QTest::newRow("classic 6 spots bet 3") << Variant::Classic << 6 << 3 << "3:6 4:30 5:255 6:1500";
        QTest::newRow("classic 7 spots") << Variant::Classic << 7 << 1 << "3:2 4:5 5:16 6:155 7:500";
        QTest::newRow("wild 7 spots") << Variant::Wild << 7 << 1 << "4:2 5:5 6:35 7:240";
        QTest::newRow("classic 9 spots") << Variant::Classic << 9 << 2 << "4:4 5:18 6:76 7:200 8:1000 9:1000";
        QTest::newRow("classic 10 spots bet 8")
            << Variant::Classic << 10 << 8 << "4:16 5:64 6:240 7:800 8:2200 9:4000 10:4000";
        QTest::newRow("wild 10 spots bet 8") << Variant::Wild << 10 << 8 << "4:8 5:16 6:24 7:96 8:880 9:3200 10:4000";
    }
    void rowsForSpotsAndBet()
    {
        QFETCH(Variant, variant);
        QFETCH(int, spots);
        QFETCH(int, bet);
        QFETCH(QString, rows);
        PayRows payRows;
        payRows.show(of(variant), spots, bet);
        QCOMPARE(shown(payRows), rows);
    }

    void titleChoosesTheTable_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("index");  // in the start screen's order; -1 for none
        QTest::newRow("classic") << "Classic Keno" << 0;
        QTest::newRow("wild") << "Keno Wild" << 1;
        QTest::newRow("letter case differs") << "classic keno" << -1;
        QTest::newRow("trailing blank") << "Classic Keno " << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void titleChoosesTheTable()
    {
        QFETCH(QString, title);
        QFETCH(int, index);
        const GameVariant* variant = GameVariants::byTitle(title);
        QCOMPARE(variant ? int(variant - GameVariants::all().data()) : -1, index);
    }

    // What sets the two games apart besides their pays: the wild ball and the plaques.
    void eachGameIsOneEntry()
    {
        QCOMPARE(GameVariants::all().size(), std::size_t(2));
        QVERIFY(!of(Variant::Classic).wildTwentiethBall);
        QVERIFY(of(Variant::Wild).wildTwentiethBall);
        QCOMPARE(of(Variant::Classic).plaque, QStringLiteral("CLASSIC"));
        QCOMPARE(of(Variant::Wild).plaquePressed, QStringLiteral("WILDBOT"));
    }

    void everyListEndsAtItsSpotsAndStaysWithinTheLimits()
    {
        for (Variant variant : {Variant::Classic, Variant::Wild}) {
            for (int spots = 2; spots <= 10; ++spots) {
                const auto list = PayTable::list(of(variant), spots);
                QVERIFY(!list.empty() && list.size() <= 7);
                QCOMPARE(list.back().hits, spots);
                for (std::size_t i = 0; i < list.size(); ++i) {
                    QVERIFY(list[i].hits >= 2);
                    QVERIFY(list[i].perCoin <= 500);
                    if (i > 0)
                        QCOMPARE(list[i].hits, list[i - 1].hits + 1);
                }
            }
        }
    }

    // Unpicking from 10 down to 3 leaves the hidden rows holding what was last written to them.
    void hiddenRowsKeepTheirCaptions_data()
    {
        QTest::addColumn<Variant>("variant");
        QTest::addColumn<QList<int>>("staleHits");
        QTest::newRow("classic") << Variant::Classic << QList<int>{4, 6, 7, 9, 10};
        QTest::newRow("wild") << Variant::Wild << QList<int>{5, 6, 8, 9, 10};
    }
    void hiddenRowsKeepTheirCaptions()
    {
        QFETCH(Variant, variant);
        QFETCH(QList<int>, staleHits);
        PayRows rows;
        for (int spots = 10; spots >= 3; --spots)
            rows.show(of(variant), spots, 1);
        QList<int> stale;
        for (int i = 2; i < PayRows::Count; ++i) {
            QVERIFY(!rows[i].visible);
            stale << int(rows[i].hits);
        }
        QCOMPARE(stale, staleHits);
        // A 3-spot game is still paid from its own rows only.
        QCOMPARE(rows.winFor(2), PayTable::win(of(variant), 3, 2, 1));
        QCOMPARE(rows.winFor(3), PayTable::win(of(variant), 3, 3, 1));
        QCOMPARE(rows.winFor(1), 0);
        QCOMPARE(rows.winFor(0), 0);
    }

    // Whatever tables were drawn before, reading the win back from the rows gives the table's pay.
    void rowsAlwaysPayTheTableWin()
    {
        QRandomGenerator random(2026);
        for (Variant variant : {Variant::Classic, Variant::Wild}) {
            PayRows rows;
            for (int step = 0; step < 2000; ++step) {
                const int spots = random.bounded(0, 11);
                const int bet = random.bounded(1, 9);
                rows.show(of(variant), spots, bet);
                if (spots < 2)
                    continue;
                for (int hits = 0; hits <= spots; ++hits)
                    QCOMPARE(rows.winFor(hits), PayTable::win(of(variant), spots, hits, bet));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPayTable)
#include "test_pay_table.moc"
