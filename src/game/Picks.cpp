#include "Picks.h"

#include "system/RandomSource.h"

#include <algorithm>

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

int quickPickCount(int pickCount) { return pickCount >= FewestToPlay ? std::min(pickCount, Most) : 5; }

QList<int> quickPick(int count, RandomSource& random)
{
    QList<int> numbers;
    count = std::clamp(count, 0, Most);
    while (numbers.size() < count) {
        const int n = RandomSource::ballFor(random.next());
        if (!numbers.contains(n))
            numbers.append(n);
    }
    return numbers;
}

}  // namespace Picks
