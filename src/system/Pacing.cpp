#include "Pacing.h"

#include <QTimer>

#include <algorithm>

TimerPacing::TimerPacing(Clock clock)
    : m_clock(std::move(clock))
    , m_due(m_clock())
{
}

void TimerPacing::begin() { m_due = m_clock(); }

void TimerPacing::after(int wait, QObject* context, std::function<void()> step)
{
    using namespace std::chrono;
    m_due += wait * 1ms;
    // A step that ran late is followed at once, and the chain catches up with its pace.
    const auto left = ceil<milliseconds>(m_due - m_clock()).count();
    m_lastWait = int(std::clamp<decltype(left)>(left, 0, wait));
    QTimer::singleShot(m_lastWait, Qt::PreciseTimer, context, std::move(step));
}
