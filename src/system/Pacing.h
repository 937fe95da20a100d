#pragma once

#include <chrono>
#include <functional>

class QObject;

// The pause between the steps of a draw. The game waits on the event loop, so the screens keep
// painting and other timers keep ticking; a test may run the steps with no wait at all.
class Pacing
{
public:
    virtual ~Pacing() = default;
    // A chain of steps starts now: the waits that follow are counted from here.
    virtual void begin() = 0;
    // Runs step the given number of milliseconds after the previous step of the chain was due,
    // not after now, so that the work of each step does not add to the pace; unless context is
    // gone by then.
    virtual void after(int milliseconds, QObject* context, std::function<void()> step) = 0;
};

// Waits on precise single-shot timers, which Qt measures on the monotonic clock.
class TimerPacing final : public Pacing
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    explicit TimerPacing(Clock clock = &std::chrono::steady_clock::now);

    void begin() override;
    void after(int wait, QObject* context, std::function<void()> step) override;

    // The wait of the step asked for last, in milliseconds.
    int lastWait() const { return m_lastWait; }

private:
    Clock m_clock;
    std::chrono::steady_clock::time_point m_due;
    int m_lastWait = 0;
};
