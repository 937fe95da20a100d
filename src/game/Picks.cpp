#include "Picks.h"

namespace Picks {

bool toggle(CardStates& states, int& pickCount, int n)
{
    CardState& state = states[n];
    if (state == CardState::Picked) {
        --pickCount;
        state = CardState::NotPicked;
        return true;
    }
    if (state == CardState::NotPicked && pickCount < Most) {
        state = CardState::Picked;
        ++pickCount;
        return true;
    }
    return false;
}

} // namespace Picks
