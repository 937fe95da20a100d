#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// The timer of a blink that ticks at a fixed pace but changes the screen only on some ticks: it
// sleeps through the others and, when it wakes, runs every tick since its last wake, so the
// screen shows the same at the same moments with a fraction of the wake-ups. Started, it wakes at
// its first tick; stopped, it still counts the ticks it slept through.
class BlinkTimer : public QTimer
{
    Q_OBJECT
public:
    // untilShown: from the next tick, how many until one that shows; the timer asks it after
    // each wake.
    BlinkTimer(QObject* parent, int tickMilliseconds, std::function<int()> untilShown);

    // These hide QTimer's own, which the blink's callers use.
    void start();
    void stop();

    // What the timer does when it wakes: the ticks due, then the sleep until the next that shows.
    void wake();

    int tickMilliseconds() const { return m_tick; }

signals:
    // One tick's work is due.
    void ticked();
    // A tick slept through at a stop, which still counts.
    void tickSkipped();

private:
    int m_tick;
    std::function<int()> m_untilShown;
    int m_due = 1;
    QElapsedTimer m_sinceWake;
};
