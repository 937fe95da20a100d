#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

// What a game pays: per variant and number of spots (2..10), the paying hit counts, lowest first,
// and the credits each wins per coin bet.
namespace PayTable {

enum class Variant { Classic, Wild };

struct Entry
{
    int hits;
    int perCoin;
};

// "Classic Keno" exactly selects the Classic table; any other title the Wild one.
Variant variantOf(const QString& title);

// The list for that many spots; empty outside 2..10.
std::span<const Entry> list(Variant variant, int spots);

// bet x the entry for (variant, spots, hits), or 0 where there is none.
qint64 win(Variant variant, int spots, int hits, int bet);

} // namespace PayTable
