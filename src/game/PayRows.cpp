#include "PayRows.h"

void PayRows::show(const GameVariant& variant, int spots, int bet)
{
    const auto entries = PayTable::list(variant, spots);
    const int shown = int(entries.size());
    for (int i = 0; i < shown; ++i)
        m_rows[i] = {entries[i].hits, qint64(entries[i].perCoin) * bet, true};
    for (int i = shown; i < Count; ++i)
        m_rows[i].visible = false;
}

qint64 PayRows::winFor(int hits) const
{
    if (hits < 2)
        return 0;
    for (const Row& row : m_rows) {
        if (row.hits == hits)
            return row.win;
    }
    return 0;
}
