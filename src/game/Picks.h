#pragma once

#include "CardState.h"

#include <QList>

#include <algorithm>

class RandomSource;

// Picking the spots of a card: two to ten numbers.
namespace Picks {

inline constexpr int Most = 10;
inline constexpr int FewestToPlay = 2;

// A click on number n of an unlocked card: a pick is unpicked; a number not picked is picked while
// fewer than ten are. Returns whether the number changed.
bool toggle(CardStates& states, int& pickCount, int n);

// Quick pick: as many numbers as the card holds picks, or five when it holds fewer than two.
int quickPickCount(int pickCount);

// That many different numbers of the card, drawn from random as the balls are.
QList<int> quickPick(int count, RandomSource& random);

// NEW, EDIT, AUTO and PLAY are offered from two picks on.
inline bool canPlay(int pickCount) { return pickCount >= FewestToPlay; }

// The card is ten numbers across and eight down. The number that many columns and rows away from n,
// stopping at the card's edges.
inline int moved(int n, int columns, int rows)
{
    const int column = std::clamp((n - 1) % 10 + columns, 0, 9);
    const int row = std::clamp((n - 1) / 10 + rows, 0, 7);
    return row * 10 + column + 1;
}

}  // namespace Picks
