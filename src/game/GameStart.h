#pragma once

#include "Bet.h"
#include "core/PlayerRecord.h"

#include <optional>

// What the game screen takes from the player's record when a game is chosen.
namespace GameStart {

struct Settings
{
    qint64 credits;
    std::optional<int> speedLevel;  // none: the screen keeps its own level 3
    std::optional<int> bet;         // none: the screen keeps its own bet of 1
    Bet::Arrows betArrows;
};

// A speed or bet never set (0) keeps the screen's defaults, and so do a level of 3 and a bet of 1;
// a bet above 8 can only come from a damaged record and is brought back to 8. The bet arrows
// follow the stored bet: one never set offers both.
Settings fromRecord(const PlayerRecordTable& record);

}  // namespace GameStart
