#include "PayTable.h"

namespace PayTable {

List list(const GameVariant& variant, int spots)
{
    if (spots < 2 || spots > 10)
        return {};
    return variant.pays[spots - 2];
}

qint64 win(const GameVariant& variant, int spots, int hits, int bet)
{
    for (const Entry& entry : list(variant, spots)) {
        if (entry.hits == hits)
            return qint64(entry.perCoin) * bet;
    }
    return 0;
}

}  // namespace PayTable
