#include "Exactly.h"

#include "stats/HitsChart.h"
#include "stats/StatsTable.h"

#include "game/GameVariant.h"
#include "game/Odds.h"
#include "system/Units.h"

#include <QLocale>
#include <QTest>

namespace {

const QColor CountColour(192, 192, 192);
const QColor ClassicColour(0, 192, 0);
const QColor WildColour(255, 140, 0);

// 176 games of 5 spots: 100 with no hits, 50 with one, none with two, 25 with three, one with five.
PlayerRecordTable fiveSpots()
{
    PlayerRecordTable record;
    const qint64 games[] = {100, 50, 0, 25, 0, 1};
    for (int h = 0; h <= 5; ++h)
        record(5, h) = games[h];
    return record;
}

QList<PlayedGame> threeClassicToOneWild()
{
    QList<PlayedGame> history;
    for (const char* title : {"Classic Keno", "Classic Keno", "Classic Keno", "Keno Wild"}) {
        PlayedGame game;
        game.variant = QString::fromLatin1(title);
        game.picks = {1, 2, 3, 4, 5};
        history.append(game);
    }
    return history;
}

// The games 176 games of 5 spots of that game are expected to have with that many hits, as said.
QString expected(const char* title, int hits, double classicShare = -1)
{
    const GameVariant& classic = *GameVariants::byTitle(QStringLiteral("Classic Keno"));
    const GameVariant& wild = *GameVariants::byTitle(QStringLiteral("Keno Wild"));
    double chance = title ? Odds::ofHits(*GameVariants::byTitle(QString::fromLatin1(title)), 5, hits).value()
                          : classicShare * Odds::ofHits(classic, 5, hits).value()
                                + (1 - classicShare) * Odds::ofHits(wild, 5, hits).value();
    return QString::number(176 * chance, 'f', 1);
}

struct Chart
{
    Chart(const PlayerRecordTable& record, const QList<PlayedGame>& history, int view)
    {
        chart.resize(Units::px(7560), Units::px(4128));
        chart.setFigures(hitsAgainstOdds(record, history, view));
        image = chart.grab().toImage();
    }

    QColor at(QPointF place) const { return image.pixelColor(place.toPoint()); }

    HitsChart chart;
    QImage image;
};

bool anyPixel(const QImage& image, const std::function<bool(QColor)>& test)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

}  // namespace

class TestHitsChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void noGamesSaySo_data();
    void noGamesSaySo();
    void barsStandForTheirCounts();
    void describesTheFigures_data();
    void describesTheFigures();
};

void TestHitsChart::noGamesSaySo_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("text");
    QTest::newRow("3 spots") << 3 << "No games played with these spots yet.";
    QTest::newRow("10 spots") << 10 << "No games played with these spots yet.";
    QTest::newRow("All") << AllView << "No games played yet.";
}

void TestHitsChart::noGamesSaySo()
{
    QFETCH(int, view);
    QFETCH(QString, text);
    PlayerRecordTable record = fiveSpots();
    if (view == AllView)
        record.clearStatistics();
    Chart c(record, threeClassicToOneWild(), view);

    QCOMPARE(c.chart.emptyText(), text);
    QCOMPARE(c.chart.accessibleDescription(), text);
    QVERIFY(c.chart.countBar(0).isNull());
    // The words in yellow, and neither bars nor axes.
    QVERIFY(anyPixel(c.image, [](QColor p) { return p == QColor(255, 255, 0); }));
    QVERIFY(!anyPixel(c.image, [](QColor p) { return p.red() != p.green() || p.blue() != 0; }));
}

void TestHitsChart::barsStandForTheirCounts()
{
    Chart c(fiveSpots(), {}, 5);
    QVERIFY(c.chart.emptyText().isEmpty());
    const qint64 games[] = {100, 50, 0, 25, 0, 1};

    const double perGame = c.chart.countBar(0).height() / 100.0;
    QVERIFY(perGame > 1);
    for (int h = 0; h <= 5; ++h) {
        const QRectF bar = c.chart.countBar(h);
        QVERIFY2(qAbs(bar.height() - games[h] * perGame) <= 1, qPrintable(QString::number(h)));
        const QPointF above(bar.center().x(), bar.top() - 2);
        QVERIFY(c.at(above) != CountColour);
        if (games[h] > 0)
            QCOMPARE(c.at(QPointF(bar.center().x(), bar.bottom() - 1)), CountColour);
        // Beside it, within the band of its hits, the predictions of each game.
        const QRectF classic = c.chart.expectedBar(h, 0), wild = c.chart.expectedBar(h, 1);
        QVERIFY(classic.left() >= bar.right() && wild.left() >= classic.right());
        QVERIFY(h == 5 || wild.right() < c.chart.countBar(h + 1).left());
        const double classicGames = expected("Classic Keno", h).toDouble();
        const double wildGames = expected("Keno Wild", h).toDouble();
        QVERIFY(qAbs(classic.height() - classicGames * perGame) <= 1.5);
        QVERIFY(qAbs(wild.height() - wildGames * perGame) <= 1.5);
        if (classic.height() >= 2)
            QCOMPARE(c.at(QPointF(classic.center().x(), classic.bottom() - 1)), ClassicColour);
        if (wild.height() >= 2)
            QCOMPARE(c.at(QPointF(wild.center().x(), wild.bottom() - 1)), WildColour);
    }
    // A wild ball is always a hit: Keno Wild never ends with none.
    QCOMPARE(Exactly{c.chart.expectedBar(0, 1).height()}, Exactly{0.0});
}

void TestHitsChart::describesTheFigures_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<QString>("text");
    const auto ifEach = [](int hits) {
        return QStringLiteral("%1 expected if every game was Classic Keno, "
                              "%2 expected if every game was Keno Wild")
            .arg(expected("Classic Keno", hits), expected("Keno Wild", hits));
    };
    QTest::newRow("no hits, no history") << false << "0 hits: 100 games, " + ifEach(0);
    QTest::newRow("one hit, no history") << false << "1 hit: 50 games, " + ifEach(1);
    QTest::newRow("none at 2 hits") << false << "2 hits: 0 games, " + ifEach(2);
    QTest::newRow("one game") << false << "5 hits: 1 game, " + ifEach(5);
    QTest::newRow("3 hits, three Classic to one Wild")
        << true << "3 hits: 25 games, " + expected(nullptr, 3, 0.75) + " expected";
    QTest::newRow("0 hits, three Classic to one Wild")
        << true << "0 hits: 100 games, " + expected(nullptr, 0, 0.75) + " expected";
}

void TestHitsChart::describesTheFigures()
{
    QFETCH(bool, history);
    QFETCH(QString, text);
    Chart c(fiveSpots(), history ? threeClassicToOneWild() : QList<PlayedGame>(), 5);

    QCOMPARE(c.chart.accessibleName(), QStringLiteral("Your hits against the odds"));
    const QStringList said = c.chart.accessibleDescription().split(QStringLiteral("; "));
    QCOMPARE(said.size(), 6);
    QVERIFY2(said.contains(text), qPrintable(c.chart.accessibleDescription()));
}

QTEST_MAIN(TestHitsChart)
#include "test_hits_chart.moc"
