#pragma once

#include <functional>

class QObject;

// The pause between the steps of a draw. The game waits on the event loop, so the screens keep
// painting and other timers keep ticking; a test may run the steps with no wait at all.
class Pacing
{
public:
    virtual ~Pacing() = default;
    // Runs step after the given number of milliseconds, unless context is gone by then.
    virtual void after(int milliseconds, QObject* context, std::function<void()> step) = 0;
};

// Waits on a precise single-shot timer, which Qt measures on the monotonic clock.
class TimerPacing final : public Pacing
{
public:
    void after(int milliseconds, QObject* context, std::function<void()> step) override;
};
