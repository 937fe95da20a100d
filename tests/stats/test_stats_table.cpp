#include "stats/StatsTable.h"

#include <QLocale>
#include <QTest>

using namespace StatsCells;

namespace {

constexpr std::array<int, 7> DataBases = {Games, Bet, GamesShare, Won, Net, Dollars, WinsShare};

// Fills one hit row of a spots column: games, credits bet and credits won.
void putRow(PlayerRecordTable& record, int spots, int hits, qint64 games, qint64 bet, qint64 won)
{
    record(spots, hits) = games;
    record(spots, 11 + hits) = bet;
    record(spots, 22 + hits) = won;
}

// Four spots: two losing rows, one row that won less than it bet, two winning rows.
PlayerRecordTable smallRecord()
{
    PlayerRecordTable record;
    putRow(record, 4, 0, 10, 20, 0);
    putRow(record, 4, 1, 5, 10, 0);
    putRow(record, 4, 2, 3, 6, 3);
    putRow(record, 4, 3, 1, 2, 10);
    putRow(record, 4, 4, 1, 2, 240);
    // Other columns and row 33 must not reach the 4-spot view.
    putRow(record, 5, 0, 7, 14, 0);
    putRow(record, 5, 3, 2, 4, 4);
    record(1, 33) = 400;
    record(2, 33) = 3;
    return record;
}

}  // namespace

class TestStatsTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void noGames_data();
    void noGames();
    void smallRecord_data();
    void smallRecord();
    void backgrounds_data();
    void backgrounds();
    void allSumsColumnsTwoToTen();
    void wideValues();
    void negativeCountsNeverDivideByZero();
    void formats_data();
    void formats();
    void viewForPicks_data();
    void viewForPicks();
};

void TestStatsTable::noGames_data()
{
    QTest::addColumn<int>("view");
    for (int view : {2, 5, 9, 10, AllView})
        QTest::addRow("view %d", view) << view;
}

void TestStatsTable::noGames()
{
    QFETCH(int, view);
    PlayerRecordTable record;
    record(1, 33) = 400;  // credits do not count as statistics
    const StatsTable table = showStats(record, view);

    for (int r = 0; r < HitRows; ++r) {
        QCOMPARE(table[Hits + r].caption, QString::number(r));
        for (int base : {Games, Bet, Won, Net})
            QCOMPARE(table[base + r].caption, QStringLiteral("0"));
        QCOMPARE(table[GamesShare + r].caption, QStringLiteral("0.00%"));
        QCOMPARE(table[WinsShare + r].caption, QStringLiteral("0.00%"));
        QCOMPARE(table[Dollars + r].caption, QStringLiteral("$0.00"));
    }
    for (int i : {GamesWon, GamesLost, GamesTotal, BetWon, BetLost, BetTotal, WonWon, WonLost, WonTotal, NetWon,
                  NetLost, NetTotal})
        QCOMPARE(table[i].caption, QStringLiteral("0"));
    QCOMPARE(table[GamesShareWon].caption, QStringLiteral("0.00%"));
    QCOMPARE(table[GamesShareLost].caption, QStringLiteral("0.00%"));
    for (int i : {DollarsWon, DollarsLost, DollarsTotal})
        QCOMPARE(table[i].caption, QStringLiteral("$0.00"));
    QCOMPARE(table[RowWon].caption, QStringLiteral("Won"));
    QCOMPARE(table[RowLost].caption, QStringLiteral("Lost"));
    QCOMPARE(table[RowTotal].caption, QStringLiteral("TOT"));
}

void TestStatsTable::smallRecord_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");

    // Worked by hand from smallRecord(), 4-spot view.
    const QList<std::pair<int, const char*>> cells = {
        {Games + 0, "10"},
        {Games + 2, "3"},
        {Games + 4, "1"},
        {Games + 5, "0"},
        {Bet + 0, "20"},
        {Bet + 2, "6"},
        {Won + 2, "3"},
        {Won + 4, "240"},
        // Rows that won anything are "Won" rows here, the row that won 3 for 6 among them.
        {GamesWon, "5"},
        {GamesLost, "15"},
        {GamesTotal, "20"},
        {BetWon, "10"},
        {BetLost, "30"},
        {BetTotal, "40"},
        {WonWon, "253"},
        {WonLost, "0"},
        {WonTotal, "253"},
        {GamesShare + 0, "50.00%"},
        {GamesShare + 1, "25.00%"},
        {GamesShare + 2, "15.00%"},
        {GamesShare + 4, "5.00%"},
        {GamesShare + 5, "0.00%"},
        {WinsShare + 0, "0.00%"},
        {WinsShare + 2, "1.19%"},
        {WinsShare + 3, "3.95%"},
        {WinsShare + 4, "94.86%"},
        {Net + 0, "-20"},
        {Net + 2, "-3"},
        {Net + 3, "8"},
        {Net + 4, "238"},
        {Net + 10, "0"},
        // ... but by its net the row that won 3 for 6 is a "Lost" row.
        {NetWon, "246"},
        {NetLost, "-33"},
        {NetTotal, "213"},
        {Dollars + 0, "($5.00)"},
        {Dollars + 2, "($0.75)"},
        {Dollars + 4, "$59.50"},
        {Dollars + 10, "$0.00"},
        {DollarsWon, "$61.50"},
        {DollarsLost, "($8.25)"},
        {DollarsTotal, "$53.25"},
        {GamesShareWon, "25.00%"},
        {GamesShareLost, "75.00%"},
    };
    for (const auto& [index, caption] : cells)
        QTest::addRow("cell %d", index) << index << QString::fromLatin1(caption);
}

void TestStatsTable::smallRecord()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QCOMPARE(showStats(::smallRecord(), 4)[index].caption, caption);
}

void TestStatsTable::backgrounds_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("lastGreyRow");
    QTest::newRow("2 spots") << 2 << 2;
    QTest::newRow("5 spots") << 5 << 5;
    QTest::newRow("9 spots") << 9 << 9;
    QTest::newRow("10 spots") << 10 << 10;
    QTest::newRow("All") << AllView << 10;
}

void TestStatsTable::backgrounds()
{
    QFETCH(int, view);
    QFETCH(int, lastGreyRow);
    const StatsTable table = showStats(::smallRecord(), view);

    for (int base : DataBases) {
        for (int r = 0; r < HitRows; ++r)
            QVERIFY2(table[base + r].black == (r > lastGreyRow), qPrintable(QString::number(base + r)));
    }
    // Unreachable rows still carry their values.
    QCOMPARE(table[Hits + 10].caption, QStringLiteral("10"));
    QCOMPARE(table[Dollars + 10].caption, QStringLiteral("$0.00"));

    QCOMPARE(table[GamesShareWon].black, view == AllView);
    QCOMPARE(table[GamesShareLost].black, view == AllView);
    QVERIFY(table[WinsShareWon].black);
    QVERIFY(table[WinsShareLost].black);
    for (int i : {GamesWon, GamesLost, GamesTotal, BetWon, BetLost, BetTotal, WonWon, WonLost, WonTotal, NetWon,
                  NetLost, NetTotal, DollarsWon, DollarsLost, DollarsTotal})
        QVERIFY(!table[i].black);
}

void TestStatsTable::allSumsColumnsTwoToTen()
{
    PlayerRecordTable record = ::smallRecord();
    putRow(record, 2, 0, 100, 200, 0);
    putRow(record, 10, 10, 1, 8, 80000);
    putRow(record, 1, 0, 999, 999, 999);  // no game has one spot; never summed

    const StatsTable all = showStats(record, AllView);
    QCOMPARE(all[Games + 0].caption, QStringLiteral("117"));  // 10 + 7 + 100
    QCOMPARE(all[Bet + 0].caption, QStringLiteral("234"));
    QCOMPARE(all[Games + 3].caption, QStringLiteral("3"));  // 1 + 2
    QCOMPARE(all[Won + 3].caption, QStringLiteral("14"));
    QCOMPARE(all[Won + 10].caption, QStringLiteral("80000"));
    QCOMPARE(all[GamesTotal].caption, QStringLiteral("130"));
    QCOMPARE(all[WonTotal].caption, QStringLiteral("80257"));
    QCOMPARE(all[NetTotal].caption, QStringLiteral("79991"));  // 80257 - 266
    QCOMPARE(all[DollarsTotal].caption, QStringLiteral("$19,997.75"));

    // The same record gives the same table, whatever was shown before.
    QCOMPARE(showStats(record, AllView), all);
}

void TestStatsTable::wideValues()
{
    PlayerRecordTable record;
    putRow(record, 3, 3, 3000000000LL, 6000000000LL, 9000000000LL);
    putRow(record, 4, 3, 3000000000LL, 0, 0);
    const StatsTable all = showStats(record, AllView);
    QCOMPARE(all[Games + 3].caption, QStringLiteral("6000000000"));
    QCOMPARE(all[GamesTotal].caption, QStringLiteral("6000000000"));
    QCOMPARE(all[Net + 3].caption, QStringLiteral("3000000000"));
    QCOMPARE(all[DollarsTotal].caption, QStringLiteral("$750,000,000.00"));
}

void TestStatsTable::negativeCountsNeverDivideByZero()
{
    // Only a hand-edited record holds negative counts: the total of games is then 0.
    PlayerRecordTable record;
    putRow(record, 3, 0, 5, 0, 0);
    putRow(record, 3, 1, -5, 0, 0);
    const StatsTable table = showStats(record, 3);
    QCOMPARE(table[GamesTotal].caption, QStringLiteral("0"));
    QCOMPARE(table[GamesShare + 0].caption, QStringLiteral("0.00%"));
    QCOMPARE(table[GamesShareLost].caption, QStringLiteral("0.00%"));
    QCOMPARE(table[Games + 1].caption, QStringLiteral("-5"));
}

void TestStatsTable::formats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("eighth") << percentText(0.125) << "12.50%";
    QTest::newRow("zero share") << percentText(0.0) << "0.00%";
    QTest::newRow("whole") << percentText(1.0) << "100.00%";
    QTest::newRow("third") << percentText(1.0 / 3.0) << "33.33%";
    QTest::newRow("two thirds") << percentText(2.0 / 3.0) << "66.67%";
    QTest::newRow("no dollars") << dollarsText(0) << "$0.00";
    QTest::newRow("one credit") << dollarsText(1) << "$0.25";
    QTest::newRow("lost five credits") << dollarsText(-5) << "($1.25)";
    QTest::newRow("lost a loan") << dollarsText(-80) << "($20.00)";
    QTest::newRow("grouped dollars") << dollarsText(4000000) << "$1,000,000.00";
    QTest::newRow("negative count") << countText(-5) << "-5";
    QTest::newRow("ungrouped count") << countText(1234567) << "1234567";
}

void TestStatsTable::formats()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestStatsTable::viewForPicks_data()
{
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("view");
    QTest::newRow("none") << 0 << 10;
    QTest::newRow("one") << 1 << 10;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("five") << 5 << 5;
    QTest::newRow("nine") << 9 << 9;
    QTest::newRow("ten") << 10 << 10;
}

void TestStatsTable::viewForPicks()
{
    QFETCH(int, picks);
    QFETCH(int, view);
    QCOMPARE(::viewForPicks(picks), view);
}

QTEST_GUILESS_MAIN(TestStatsTable)
#include "test_stats_table.moc"
