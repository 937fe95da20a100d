#pragma once

#include <QString>

// The speed levels of the draw, 1 (slowest) to 5 (fastest).
namespace Speed {

struct Level
{
    int timerInterval;   // milliseconds
    double pauseLength;  // seconds after each ball
    const char* name;
};

// The table row of a level; any level outside 1..5 gets the medium pause and the name "Speed".
Level level(int level);

// speedInterval: returns the timer interval and sets the pause of the level.
int speedInterval(int level, double& PauseLength);

QString name(int level);

}  // namespace Speed
