#include "Odds.h"

#include "PayTable.h"

#include "system/CardNumbers.h"
#include "system/Numbers.h"

#include <QCoreApplication>

namespace Odds {

namespace {

constexpr int Numbers = CardNumbers;
constexpr int Balls = 20;

Whole choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    Whole result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;  // exact at every step: a binomial of i
    return result;
}

Whole gcd(Whole a, Whole b)
{
    if (a < 0)
        a = -a;
    while (b != 0) {
        const Whole r = a % b;
        a = b;
        b = r;
    }
    return a == 0 ? 1 : a;
}

// The chance of h hits among the first `balls` balls drawn, as a count over C(80, balls).
Whole waysOfHits(int spots, int h, int balls) { return choose(spots, h) * choose(Numbers - spots, balls - h); }

// The chance of exactly `hits` after the whole draw, as ways over C(80, 19) or C(80, 20).
struct Ways
{
    Whole ways;
    Whole of;
};

Ways waysAfterDraw(const GameVariant& variant, int spots, int hits)
{
    if (!variant.wildTwentiethBall)
        return {waysOfHits(spots, hits, Balls), choose(Numbers, Balls)};
    // After nineteen balls with h hits, the wild ball makes h + 1 whatever it lands on, unless h is
    // every pick already.
    Whole ways = 0;
    if (hits >= 1)
        ways += waysOfHits(spots, hits - 1, Balls - 1);
    if (hits == spots)
        ways += waysOfHits(spots, spots, Balls - 1);
    return {ways, choose(Numbers, Balls - 1)};
}

// In the player's language, as the help's tables write the same chances.
QString number(double value, int decimals) { return ::Numbers::decimal(value, decimals); }

}  // namespace

Fraction reduced(Whole numerator, Whole denominator)
{
    const Whole g = gcd(numerator, denominator);
    return {numerator / g, denominator / g};
}

Fraction ofHits(const GameVariant& variant, int spots, int hits)
{
    if (spots < 1 || spots > 10 || hits < 0 || hits > spots)
        return {0, 1};
    const Ways w = waysAfterDraw(variant, spots, hits);
    return reduced(w.ways, w.of);
}

namespace {

// The sum over the paying rows of each row's chance times its weight.
template<typename Weight>
Fraction overPayingRows(const GameVariant& variant, int spots, Weight weight)
{
    Whole sum = 0;
    Whole of = 1;
    for (const PayTable::Entry& entry : PayTable::list(variant, spots)) {
        const Ways w = waysAfterDraw(variant, spots, entry.hits);
        sum += w.ways * weight(entry);
        of = w.of;
    }
    return reduced(sum, of);
}

}  // namespace

Fraction ofAnyWin(const GameVariant& variant, int spots)
{
    return overPayingRows(variant, spots, [](const PayTable::Entry&) { return 1; });
}

Fraction returnToPlayer(const GameVariant& variant, int spots)
{
    return overPayingRows(variant, spots, [](const PayTable::Entry& entry) { return entry.perCoin; });
}

QString chanceText(const Fraction& chance)
{
    if (chance.numerator == 0)
        return QCoreApplication::translate("Odds", "Never");
    const double oneIn = double(chance.denominator) / double(chance.numerator);
    return QCoreApplication::translate("Odds", "1 in %1 \u2014 %2").arg(number(oneIn, 2), percentText(chance));
}

QString percentText(const Fraction& share) { return ::Numbers::percent(share.value() * 100.0, 2, u" %"); }

QString returnText(const Fraction& ret)
{
    return QCoreApplication::translate("Odds", "Returns %1 of what is bet").arg(percentText(ret));
}

}  // namespace Odds
