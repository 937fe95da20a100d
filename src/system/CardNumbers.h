#pragma once

// The numbers of the keno card, 1..80: what a ball can be, what a player can pick. Arrays by
// number are CardNumbers + 1 long, element 0 unused.
inline constexpr int CardNumbers = 80;
