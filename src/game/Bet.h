#pragma once

// The bet, 1 to 8 coins per game; one coin is one credit.
namespace Bet {

constexpr int Lowest = 1;
constexpr int Highest = 8;

struct ArrowClick
{
    int bet;       // the bet after the click
    bool changed;  // false: the click could not change it (up at 8, down at 1)
};

// A click on the bet arrow up (index 0) or down (index 1).
ArrowClick click(int bet, int index);

// Which arrows are offered for a bet: at 1 only up, at 8 only down, otherwise both.
struct Arrows
{
    bool up;
    bool down;
};
Arrows arrowsFor(int bet);

}  // namespace Bet
