#pragma once

#include "GameVariant.h"

#include <QtGlobal>

// What a game pays: per variant and number of spots (2..10), the paying hit counts, lowest first,
// and the credits each wins per coin bet.
namespace PayTable {

// The list for that many spots; empty outside 2..10.
List list(const GameVariant& variant, int spots);

// bet x the entry for (variant, spots, hits), or 0 where there is none.
qint64 win(const GameVariant& variant, int spots, int hits, int bet);

}  // namespace PayTable
