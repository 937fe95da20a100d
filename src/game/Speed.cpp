#include "Speed.h"

namespace Speed {

Level level(int level)
{
    switch (level) {
    case 1: return {500, 0.5, "Slowest"};
    case 2: return {400, 0.4, "Slower"};
    case 3: return {300, 0.3, "Medium"};
    case 4: return {100, 0.2, "Faster"};
    case 5: return {50, 0.1, "Fastest"};
    default: return {300, 0.3, "Speed"};
    }
}

int speedInterval(int levelNumber, double& PauseLength)
{
    const Level row = level(levelNumber);
    PauseLength = row.pauseLength;
    return row.timerInterval;
}

QString name(int levelNumber)
{
    return QString::fromLatin1(level(levelNumber).name);
}

} // namespace Speed
