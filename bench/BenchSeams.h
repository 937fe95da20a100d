#pragma once

#include "system/Pacing.h"

#include <QtGlobal>

// What the benchmark harnesses share: a pacing that counts and the process's own figures.

// The real timers, counting the pauses the draw asks for.
class CountingPacing final : public Pacing
{
public:
    void begin() override { m_real.begin(); }
    void after(int milliseconds, QObject* context, std::function<void()> step) override;
    int attempts = 0;
    qint64 asked = 0;

private:
    TimerPacing m_real;
};

namespace Bench {

// Processor time of the whole process (every thread), user and system, in seconds.
double cpuSeconds();
// VmRSS of this process in kB, from /proc/self/status.
qint64 residentKb();
// Runs the event loop for the given time.
void runFor(int milliseconds);
// Runs the event loop until done() holds; false when it has not within the time given.
bool runUntil(const std::function<bool()>& done, int timeoutMilliseconds);

}  // namespace Bench
