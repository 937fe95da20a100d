#pragma once

#include "CardState.h"

// Picking the spots of a card: two to ten numbers.
namespace Picks {

inline constexpr int Most = 10;
inline constexpr int FewestToPlay = 2;

// A click on number n of an unlocked card: a pick is unpicked; a number not picked is picked while
// fewer than ten are. Returns whether the number changed.
bool toggle(CardStates& states, int& pickCount, int n);

// NEW, EDIT, AUTO and PLAY are offered from two picks on.
inline bool canPlay(int pickCount)
{
    return pickCount >= FewestToPlay;
}

} // namespace Picks
