#pragma once

#include "GameVariant.h"

#include <QString>

// The exact chances of a game, from its pay table and the draw: twenty different balls of 80, and
// in a game with a wild twentieth ball one hit more unless every pick is already hit. Computed in
// whole numbers, never kept in a list.
namespace Odds {

// Wide enough for the ways of a whole draw times a pay: C(80, 20) is about 3.5 x 10^18.
__extension__ using Whole = __int128;

// A chance or an expected return as an exact fraction, in lowest terms.
struct Fraction
{
    Whole numerator = 0;
    Whole denominator = 1;

    double value() const { return double(numerator) / double(denominator); }
    bool operator==(const Fraction&) const = default;
};

// numerator / denominator in lowest terms (0 as 0/1); the denominator is not 0.
Fraction reduced(Whole numerator, Whole denominator);

// The chance that a game with that many spots ends with exactly that many hits.
Fraction ofHits(const GameVariant& variant, int spots, int hits);
// The chance that it pays anything.
Fraction ofAnyWin(const GameVariant& variant, int spots);
// The credits it pays back, on average, for each credit bet.
Fraction returnToPlayer(const GameVariant& variant, int spots);

// "1 in 16.63 — 6.01 %", its figures in the player's language (German "16,63", "6,01 %"); a
// chance of 0 is "Never".
QString chanceText(const Fraction& chance);
// "Returns 90.19 % of what is bet".
QString returnText(const Fraction& ret);
// "90.19 %".
QString percentText(const Fraction& share);

}  // namespace Odds
