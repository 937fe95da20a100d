#include "game/Odds.h"
#include "game/PayTable.h"

#include <QTest>

namespace {

const GameVariant& classic() { return GameVariants::all()[0]; }
const GameVariant& wild() { return GameVariants::all()[1]; }

Odds::Whole gcd(Odds::Whole a, Odds::Whole b)
{
    while (b != 0) {
        const Odds::Whole r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// An oracle of its own: the draw ball by ball, as the game makes it, counted in ordered draws.
// Before ball n (0-based) with h of k picks hit, k - h of the 80 - n balls left are picks; the
// wild twentieth ball adds a hit whatever it lands on while a pick is left. In whole numbers, as
// the pay back is exact: the ordered draws, 80!/60! (about 10^37), fit the 128 bits.
Odds::Fraction paidBack(const GameVariant& variant, int spots)
{
    std::array<Odds::Whole, 11> ways{};
    ways[0] = 1;
    Odds::Whole draws = 1;
    for (int ball = 0; ball < 20; ++ball) {
        const int left = 80 - ball;
        std::array<Odds::Whole, 11> next{};
        for (int h = 0; h <= spots; ++h) {
            if (variant.wildTwentiethBall && ball == 19) {
                next[h < spots ? h + 1 : h] += ways[h] * left;
                continue;
            }
            if (h < spots)
                next[h + 1] += ways[h] * (spots - h);
            next[h] += ways[h] * (left - (spots - h));
        }
        ways = next;
        draws *= left;
    }
    // Down to lowest terms before the pays multiply them.
    Odds::Whole common = draws;
    for (const Odds::Whole w : ways)
        common = gcd(w, common);
    Odds::Whole credits = 0;
    for (int h = 0; h <= spots; ++h)
        credits += ways[h] / common * PayTable::win(variant, spots, h, 1);
    const Odds::Whole of = draws / common;
    const Odds::Whole g = credits == 0 ? of : gcd(credits, of);
    return {credits / g, of / g};
}

}  // namespace

Q_DECLARE_METATYPE(Odds::Fraction)

class TestOdds : public QObject
{
    Q_OBJECT
private slots:
    // Worked by hand: C(k, h) C(80 - k, 20 - h) / C(80, 20); in Keno Wild, from the first 19 balls.
    void rowsAreExactFractions_data()
    {
        QTest::addColumn<bool>("isWild");
        QTest::addColumn<int>("spots");
        QTest::addColumn<int>("hits");
        QTest::addColumn<Odds::Fraction>("chance");
        QTest::newRow("classic 2 of 2") << false << 2 << 2 << Odds::Fraction{19, 316};
        QTest::newRow("classic 0 of 2") << false << 2 << 0 << Odds::Fraction{3540, 6320};  // 60 x 59 / (80 x 79)
        QTest::newRow("wild 0 of 2: never") << true << 2 << 0 << Odds::Fraction{0, 1};
        QTest::newRow("wild 1 of 2: none of the 19 hit") << true << 2 << 1 << Odds::Fraction{183, 316};
        // Both picks among the first 19 and the wild ball adds nothing: 342 ways of 6320, plus
        // one pick hit and the wild ball the second, 2318.
        QTest::newRow("wild 2 of 2") << true << 2 << 2 << Odds::Fraction{133, 316};
        QTest::newRow("three hits of two spots") << false << 2 << 3 << Odds::Fraction{0, 1};
    }
    void rowsAreExactFractions()
    {
        QFETCH(bool, isWild);
        QFETCH(int, spots);
        QFETCH(int, hits);
        QFETCH(Odds::Fraction, chance);
        QCOMPARE(Odds::ofHits(isWild ? wild() : classic(), spots, hits), reducedOrSelf(chance));
    }

    // Every draw ends with some number of hits: the rows of a table add up to one, exactly.
    void everyDrawEndsSomewhere()
    {
        for (const GameVariant& variant : GameVariants::all()) {
            for (int spots = 2; spots <= 10; ++spots) {
                Odds::Whole numerator = 0;
                Odds::Whole denominator = 1;
                for (int hits = 0; hits <= spots; ++hits) {
                    const Odds::Fraction f = Odds::ofHits(variant, spots, hits);
                    numerator = numerator * f.denominator + f.numerator * denominator;
                    denominator *= f.denominator;
                    const Odds::Whole g = gcd(numerator, denominator);
                    numerator /= g;
                    denominator /= g;
                }
                QVERIFY2(numerator == 1 && denominator == 1, qPrintable(variant.title + QString::number(spots)));
            }
        }
    }

    void everyTableReturnsWhatTheDrawPays()
    {
        int generous = 0;
        for (const GameVariant& variant : GameVariants::all()) {
            for (int spots = 2; spots <= 10; ++spots) {
                const Odds::Fraction exact = Odds::returnToPlayer(variant, spots);
                const Odds::Fraction oracle = paidBack(variant, spots);
                QVERIFY2(exact == oracle, qPrintable(QStringLiteral("%1, %2 spots: %3, not %4")
                                                         .arg(variant.title)
                                                         .arg(spots)
                                                         .arg(exact.value(), 0, 'g', 17)
                                                         .arg(oracle.value(), 0, 'g', 17)));
                generous += exact.numerator > exact.denominator;
            }
        }
        QCOMPARE(generous, 3);  // make-believe money: three tables give back more than they take
    }

    // The figures in the form of the language chosen (the words are the catalog's): US English
    // under the C locale the tests run in.
    void texts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("allTen");
        QTest::addColumn<QString>("returned");
        QTest::newRow("C") << "C"
                           << "1 in 16.63 \u2014 6.01 %"
                           << "1 in 8,911,711.18 \u2014 0.00 %"
                           << "Returns 90.19 % of what is bet";
        QTest::newRow("German") << "de"
                                << "1 in 16,63 \u2014 6,01\u00a0%"
                                << "1 in 8.911.711,18 \u2014 0,00\u00a0%"
                                << "Returns 90,19\u00a0% of what is bet";
        QTest::newRow("Spanish") << "es"
                                 << "1 in 16,63 \u2014 6,01\u00a0%"
                                 << "1 in 8.911.711,18 \u2014 0,00\u00a0%"
                                 << "Returns 90,19\u00a0% of what is bet";
    }

    void texts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, pair);
        QFETCH(QString, allTen);
        QFETCH(QString, returned);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        const QStringList shown{
            Odds::chanceText(Odds::ofHits(classic(), 2, 2)), Odds::chanceText(Odds::ofHits(classic(), 10, 10)),
            Odds::returnText(Odds::returnToPlayer(classic(), 2)), Odds::chanceText(Odds::Fraction{0, 1})};
        QLocale::setDefault(before);
        QCOMPARE(shown, (QStringList{pair, allTen, returned, "Never"}));
    }

private:
    static Odds::Fraction reducedOrSelf(Odds::Fraction f)
    {
        const Odds::Whole g = f.numerator == 0 ? f.denominator : gcd(f.numerator, f.denominator);
        return {f.numerator / g, f.denominator / g};
    }
};

QTEST_GUILESS_MAIN(TestOdds)
#include "test_odds.moc"
