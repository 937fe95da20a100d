#include "Blink.h"

namespace Blink {

int ticksToNextChange(int count)
{
    // BlinkCount runs 1..10 and round again.
    for (int ticks = 1; ticks <= 10; ++ticks) {
        if (count == 1 || count == 6)
            return ticks;
        count = count >= 10 ? 1 : count + 1;
    }
    return 1;  // a count far out of its range: tick by tick until it is back
}

Look lookAt(int count)
{
    if (count < 5)
        return Look::First;
    if (count > 5)
        return Look::Second;
    return Look::Unchanged;
}

}  // namespace Blink
