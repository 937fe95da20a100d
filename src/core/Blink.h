#pragma once

// The blink of the status line and the wild ball after a game: one tick every 20 ms, each
// advancing the shared BlinkCount. Only the ticks that see 1 (black, WILD1) and 6 (blue, WILD2)
// change the screen; the others repeat what it already shows or do nothing.
namespace Blink {

inline constexpr int TickMilliseconds = 20;

// How many ticks, counting the one that will see count, until one whose work shows.
int ticksToNextChange(int count);

// What a tick that sees count shows: the first look (black text, WILD1) below 5, the second
// (blue text, WILD2) above it; at 5 what is shown stays.
enum class Look { Unchanged, First, Second };
Look lookAt(int count);

}  // namespace Blink

// The shared BlinkCount: 1..10, then 1 again.
class BlinkClock
{
public:
    int count() const { return m_count; }
    void advance()
    {
        ++m_count;
        if (m_count > 10)
            m_count = 1;
    }
    // Where the next tick goes on from; 0 before the first.
    void setCount(int count) { m_count = count; }

private:
    int m_count = 0;
};
