#include "GameStart.h"

#include <QtGlobal>

namespace GameStart {

Settings fromRecord(const PlayerRecordTable& record)
{
    Settings settings{record.credits(), std::nullopt, std::nullopt, {}};
    const qint64 level = record(PlayerRecordTable::SpeedColumn, PlayerRecordTable::StatsRow);
    if (level != 3 && level != 0)
        settings.speedLevel = int(qBound(qint64(-9999), level, qint64(9999)));
    const qint64 bet = record(PlayerRecordTable::BetColumn, PlayerRecordTable::StatsRow);
    if (bet > Bet::Lowest)
        settings.bet = int(qMin<qint64>(bet, Bet::Highest));
    settings.betArrows = Bet::arrowsFor(int(qBound(qint64(-1), bet, qint64(Bet::Highest))));
    return settings;
}

}  // namespace GameStart
