#pragma once

// Where the tiles of a card lie, in twips from its first tile: ten a row, and between the fourth
// and fifth rows the band where the status line says how the game goes. The game screen and the
// recall lay out their cards by it, so a recalled card looks as the game's did.
namespace CardLayout {

inline constexpr int TileSize = 480;
inline constexpr int BandHeight = 516;

constexpr int columnLeft(int column) { return TileSize * column; }
constexpr int rowTop(int row) { return TileSize * row + (row >= 4 ? BandHeight : 0); }

}  // namespace CardLayout
