#include "Bet.h"

namespace Bet {

ArrowClick click(int bet, int index)
{
    if (index == 0 && bet < Highest)
        return {bet + 1, true};
    if (index == 1 && bet > Lowest)
        return {bet - 1, true};
    return {bet, false};
}

Arrows arrowsFor(int bet)
{
    if (bet == Lowest)
        return {true, false};
    if (bet == Highest)
        return {false, true};
    return {true, true};
}

}  // namespace Bet
