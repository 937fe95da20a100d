#include "stats/HitsAgainstOdds.h"
#include "stats/StatsTable.h"

#include "game/GameVariant.h"
#include "game/Odds.h"

#include <QTest>

namespace {

const QString Classic = QStringLiteral("Classic Keno");
const QString Wild = QStringLiteral("Keno Wild");

const GameVariant& variant(const QString& title)
{
    const GameVariant* found = GameVariants::byTitle(title);
    if (!found)
        qFatal("no game %s", qPrintable(title));
    return *found;
}

// A kept game of that many spots and that game; the rest of it plays no part here.
PlayedGame kept(int spots, const QString& title)
{
    PlayedGame game;
    game.variant = title;
    for (int n = 1; n <= spots; ++n)
        game.picks.append(n * 7);
    return game;
}

QList<PlayedGame> keptGames(const QList<std::tuple<int, QString, int>>& groups)
{
    QList<PlayedGame> history;
    for (const auto& [spots, title, count] : groups) {
        for (int i = 0; i < count; ++i)
            history.append(kept(spots, title));
    }
    return history;
}

// Games at each number of hits of a spots column, spread as a real sitting might.
void putGames(PlayerRecordTable& record, int spots, const QList<qint64>& games)
{
    for (int h = 0; h < games.size(); ++h)
        record(spots, h) = games[h];
}

// What the odds predict: games played at some spots, shared out among the games on offer.
struct Term
{
    int spots;
    double games;
    double classicShare;
    double wildShare;
};

QList<double> predicted(const QList<Term>& terms, int mostHits)
{
    QList<double> values(mostHits + 1, 0.0);
    for (const Term& t : terms) {
        for (int h = 0; h <= t.spots; ++h)
            values[h] += t.games
                         * (t.classicShare * Odds::ofHits(variant(Classic), t.spots, h).value()
                            + t.wildShare * Odds::ofHits(variant(Wild), t.spots, h).value());
    }
    return values;
}

struct Series
{
    QString name;
    QString variant;
    QList<Term> terms;
};

// A record of 400 games of 5 spots and 100 of 8, and nothing else.
PlayerRecordTable sitting()
{
    PlayerRecordTable record;
    putGames(record, 5, {91, 162, 105, 31, 10, 1});
    putGames(record, 8, {18, 41, 23, 12, 4, 2, 0, 0, 0});
    return record;
}

}  // namespace

Q_DECLARE_METATYPE(QList<Series>)

class TestHitsAgainstOdds : public QObject
{
    Q_OBJECT

private slots:
    void expectedAgainstOdds_data();
    void expectedAgainstOdds();
    void counted_data();
    void counted();
    void noGames_data();
    void noGames();
};

void TestHitsAgainstOdds::expectedAgainstOdds_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QList<PlayedGame>>("history");
    QTest::addColumn<QList<Series>>("series");

    const QString played = QStringLiteral("Expected by the odds");
    const QString ifClassic = QStringLiteral("Expected if every game was Classic Keno");
    const QString ifWild = QStringLiteral("Expected if every game was Keno Wild");

    // Games of other spots, of a game no longer on offer or with no card to speak of weigh nothing.
    QTest::newRow("5 spots, three Classic to one Wild") << 5
                                                        << keptGames({{5, Classic, 30},
                                                                      {5, Wild, 10},
                                                                      {8, Wild, 50},
                                                                      {5, QStringLiteral("Keno Gold"), 9},
                                                                      {1, Classic, 4},
                                                                      {0, Wild, 3}})
                                                        << QList<Series>{{played, {}, {{5, 400, 0.75, 0.25}}}};
    // Each card of a ticket is a game of its spots: a Wild ticket of two cards of 5 and one of 8
    // weighs as two Wild games of 5.
    PlayedGame ticket = kept(5, Wild);
    ticket.cards = {{kept(5, Wild).picks, 0, 0}, {{2, 3, 4, 5, 6}, 0, 0}, {kept(8, Wild).picks, 0, 0}};
    QTest::newRow("5 spots, a ticket's cards each a game")
        << 5 << keptGames({{5, Classic, 2}}) + QList<PlayedGame>{ticket}
        << QList<Series>{{played, {}, {{5, 400, 0.5, 0.5}}}};
    QTest::newRow("5 spots, Wild alone") << 5 << keptGames({{5, Wild, 1}})
                                         << QList<Series>{{played, {}, {{5, 400, 0, 1}}}};
    QTest::newRow("5 spots, no history") << 5 << QList<PlayedGame>()
                                         << QList<Series>{{ifClassic, Classic, {{5, 400, 1, 0}}},
                                                          {ifWild, Wild, {{5, 400, 0, 1}}}};
    QTest::newRow("5 spots, kept games of other spots alone")
        << 5 << keptGames({{8, Classic, 20}, {5, QStringLiteral("Keno Gold"), 3}})
        << QList<Series>{{ifClassic, Classic, {{5, 400, 1, 0}}}, {ifWild, Wild, {{5, 400, 0, 1}}}};
    QTest::newRow("8 spots, one Classic to three Wild")
        << 8 << keptGames({{8, Classic, 5}, {8, Wild, 15}, {5, Classic, 40}})
        << QList<Series>{{played, {}, {{8, 100, 0.25, 0.75}}}};
    // All weighs each spots count by its own games; 8 spots, with none kept, by all of them.
    QTest::newRow("All, 8 spots without kept games")
        << AllView << keptGames({{5, Classic, 3}, {5, Wild, 1}, {9, Wild, 1}})
        << QList<Series>{{played, {}, {{5, 400, 0.75, 0.25}, {8, 100, 0.6, 0.4}}}};
    QTest::newRow("All, each spots its own") << AllView << keptGames({{5, Classic, 3}, {5, Wild, 1}, {8, Wild, 2}})
                                             << QList<Series>{{played, {}, {{5, 400, 0.75, 0.25}, {8, 100, 0, 1}}}};
    QTest::newRow("All, no history") << AllView << QList<PlayedGame>()
                                     << QList<Series>{{ifClassic, Classic, {{5, 400, 1, 0}, {8, 100, 1, 0}}},
                                                      {ifWild, Wild, {{5, 400, 0, 1}, {8, 100, 0, 1}}}};
}

void TestHitsAgainstOdds::expectedAgainstOdds()
{
    QFETCH(int, view);
    QFETCH(QList<PlayedGame>, history);
    QFETCH(QList<Series>, series);

    const HitsAgainstOdds chart = hitsAgainstOdds(sitting(), history, view);
    const int mostHits = view == AllView ? 10 : view;
    QCOMPARE(chart.view, view);
    QCOMPARE(chart.counted.size(), mostHits + 1);
    QCOMPARE(chart.expected.size(), series.size());
    for (int s = 0; s < series.size(); ++s) {
        const ExpectedHits& got = chart.expected[s];
        QCOMPARE(got.name, series[s].name);
        QCOMPARE(got.variant, series[s].variant);
        const QList<double> want = predicted(series[s].terms, mostHits);
        QCOMPARE(got.values.size(), want.size());
        double sum = 0;
        for (int h = 0; h <= mostHits; ++h) {
            QVERIFY2(qAbs(got.values[h] - want[h]) <= 1e-9 * qMax(1.0, want[h]),
                     qPrintable(QStringLiteral("%1 hits: %2, not %3").arg(h).arg(got.values[h]).arg(want[h])));
            sum += got.values[h];
        }
        // The chances of every number of hits make one: as many games are predicted as were played.
        QVERIFY(qAbs(sum - double(chart.games)) < 1e-9 * double(chart.games));
    }
}

void TestHitsAgainstOdds::counted_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QList<qint64>>("counted");
    QTest::addColumn<qint64>("games");
    QTest::newRow("5 spots") << 5 << QList<qint64>{91, 162, 105, 31, 10, 1} << qint64(400);
    QTest::newRow("8 spots") << 8 << QList<qint64>{18, 41, 23, 12, 4, 2, 0, 0, 0} << qint64(100);
    QTest::newRow("All") << AllView << QList<qint64>{109, 203, 128, 43, 14, 3, 0, 0, 0, 0, 0} << qint64(500);
}

void TestHitsAgainstOdds::counted()
{
    QFETCH(int, view);
    QFETCH(QList<qint64>, counted);
    QFETCH(qint64, games);
    PlayerRecordTable record = sitting();
    // Rows a card of those spots cannot hit, other columns' rows, negative counts of a hand-edited
    // record and row 33 are no games of the chart.
    record(5, 7) = 1000;
    record(5, 11) = 800;  // the credits bet on no hits
    record(8, 6) = -40;
    record(1, 0) = 55;
    record(1, 33) = 400;
    record(3, 4) = 12;

    const HitsAgainstOdds chart = hitsAgainstOdds(record, {}, view);
    QCOMPARE(chart.counted, counted);
    QCOMPARE(chart.games, games);
}

void TestHitsAgainstOdds::noGames_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("points");  // the numbers of hits charted
    QTest::newRow("2 spots") << 2 << 3;
    QTest::newRow("3 spots") << 3 << 4;
    QTest::newRow("10 spots") << 10 << 11;
    QTest::newRow("All") << AllView << 11;
    QTest::newRow("no view") << 1 << 0;
}

void TestHitsAgainstOdds::noGames()
{
    QFETCH(int, view);
    QFETCH(int, points);
    PlayerRecordTable record;
    record(1, 33) = 400;
    // What the player played once, before Clear Stats, still weighs the games; there are none.
    const HitsAgainstOdds chart = hitsAgainstOdds(record, keptGames({{3, Wild, 5}, {10, Classic, 5}}), view);

    QCOMPARE(chart.games, qint64(0));
    QCOMPARE(chart.counted, QList<qint64>(points, 0));
    for (const ExpectedHits& series : chart.expected)
        QCOMPARE(series.values, QList<double>(points, 0.0));
}

QTEST_GUILESS_MAIN(TestHitsAgainstOdds)
#include "test_hits_against_odds.moc"
