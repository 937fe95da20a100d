#include "game/Odds.h"
#include "game/PayTable.h"

#include <QTest>

namespace {

const GameVariant& classic() { return GameVariants::all()[0]; }
const GameVariant& wild() { return GameVariants::all()[1]; }

// An oracle of its own: the draw ball by ball, as the game makes it. Before ball n (0-based) with h
// of k picks hit, a pick comes next with chance (k - h) / (80 - n); the wild twentieth ball adds a
// hit whatever it lands on while a pick is left.
double paidBack(const GameVariant& variant, int spots)
{
    std::array<double, 11> chance{};
    chance[0] = 1.0;
    for (int ball = 0; ball < 20; ++ball) {
        std::array<double, 11> next{};
        for (int h = 0; h <= spots; ++h) {
            if (chance[h] == 0.0)
                continue;
            const double pick = double(spots - h) / double(80 - ball);
            if (variant.wildTwentiethBall && ball == 19) {
                next[h < spots ? h + 1 : h] += chance[h];
                continue;
            }
            if (h < spots)
                next[h + 1] += chance[h] * pick;
            next[h] += chance[h] * (1.0 - pick);
        }
        chance = next;
    }
    double credits = 0.0;
    for (int h = 0; h <= spots; ++h)
        credits += chance[h] * double(PayTable::win(variant, spots, h, 1));
    return credits;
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
                const double exact = Odds::returnToPlayer(variant, spots).value();
                QVERIFY2(qAbs(exact - paidBack(variant, spots)) < 1e-12,
                         qPrintable(variant.title + QString::number(spots)));
                generous += exact > 1.0;
            }
        }
        QCOMPARE(generous, 3);  // make-believe money: three tables give back more than they take
    }

    void texts()
    {
        QCOMPARE(Odds::chanceText(Odds::ofHits(classic(), 2, 2)), QStringLiteral("1 in 16.63 \u2014 6.01 %"));
        QCOMPARE(Odds::returnText(Odds::returnToPlayer(classic(), 2)),
                 QStringLiteral("Returns 90.19 % of what is bet"));
        QCOMPARE(Odds::chanceText(Odds::Fraction{0, 1}), QStringLiteral("Never"));
    }

private:
    static Odds::Whole gcd(Odds::Whole a, Odds::Whole b)
    {
        while (b != 0) {
            const Odds::Whole r = a % b;
            a = b;
            b = r;
        }
        return a;
    }
    static Odds::Fraction reducedOrSelf(Odds::Fraction f)
    {
        const Odds::Whole g = f.numerator == 0 ? f.denominator : gcd(f.numerator, f.denominator);
        return {f.numerator / g, f.denominator / g};
    }
};

QTEST_GUILESS_MAIN(TestOdds)
#include "test_odds.moc"
