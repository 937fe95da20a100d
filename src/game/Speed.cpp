#include "Speed.h"

#include <QCoreApplication>


namespace Speed {

Level level(int level)
{
    switch (level) {
    case 1:
        return {500, 0.5, QT_TRANSLATE_NOOP("Speed", "Slowest")};
    case 2:
        return {400, 0.4, QT_TRANSLATE_NOOP("Speed", "Slower")};
    case 3:
        return {300, 0.3, QT_TRANSLATE_NOOP("Speed", "Medium")};
    case 4:
        return {100, 0.2, QT_TRANSLATE_NOOP("Speed", "Faster")};
    case 5:
        return {50, 0.1, QT_TRANSLATE_NOOP("Speed", "Fastest")};
    default:
        return {300, 0.3, QT_TRANSLATE_NOOP("Speed", "Speed")};
    }
}

int speedInterval(int levelNumber, double& PauseLength)
{
    const Level row = level(levelNumber);
    PauseLength = row.pauseLength;
    return row.timerInterval;
}

QString name(int levelNumber) { return QCoreApplication::translate("Speed", level(levelNumber).name); }

}  // namespace Speed
