#pragma once

#include "system/CardNumbers.h"

#include <array>

// The state of one number of the card.
enum class CardState {
    NotPicked = 1,
    Hit = 2,
    Picked = 3,
    DrawnNotPicked = 4,
};

// The card's numbers 1..80; element 0 is unused.
using CardStates = std::array<CardState, CardNumbers + 1>;
