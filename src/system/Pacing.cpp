#include "Pacing.h"

#include <QTimer>

void TimerPacing::after(int milliseconds, QObject* context, std::function<void()> step)
{
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, context, std::move(step));
}
