#include "BlinkTimer.h"

#include <algorithm>

BlinkTimer::BlinkTimer(QObject* parent, int tickMilliseconds, std::function<int()> untilShown)
    : QTimer(parent)
    , m_tick(tickMilliseconds)
    , m_untilShown(std::move(untilShown))
{
    setTimerType(Qt::PreciseTimer);
    setInterval(m_tick);
    connect(this, &QTimer::timeout, this, &BlinkTimer::wake);
}

void BlinkTimer::start()
{
    m_due = 1;
    setInterval(m_tick);
    QTimer::start();
    m_sinceWake.start();
}

void BlinkTimer::stop()
{
    if (isActive() && m_sinceWake.isValid()) {
        const qint64 slept = std::min<qint64>(m_sinceWake.elapsed() / m_tick, m_due - 1);
        for (qint64 tick = 0; tick < slept; ++tick)
            emit tickSkipped();
    }
    QTimer::stop();
}

void BlinkTimer::wake()
{
    for (int tick = 0; tick < m_due; ++tick)
        emit ticked();
    // A tick's work may have stopped this very timer (one hint stops another).
    if (!isActive())
        return;
    m_due = std::max(1, m_untilShown());
    setInterval(m_due * m_tick);
    m_sinceWake.start();
}
