#pragma once

#include <QString>

#include <array>
#include <span>

namespace PayTable {

// One row of a pay list: a paying number of hits and the credits it wins per coin bet.
struct Entry
{
    int hits;
    int perCoin;
};
using List = std::span<const Entry>;

}  // namespace PayTable

// A game of keno on offer: everything that sets one apart from another. Adding a game is adding
// an entry to the table in GameVariant.cpp (and painting its plaque pictures).
struct GameVariant
{
    QString title;                       // in English, as the record and the history name it: "Classic Keno"
    std::array<PayTable::List, 9> pays;  // for 2..10 spots, lowest paying hit count first
    bool wildTwentiethBall;              // the twentieth ball counts as a hit even when not picked
    QString plaque;                      // its picture on the start screen, raised
    QString plaquePressed;               //   and pressed
    std::array<int, 4> plaquePlace;      // left, top, width, height in twips, within the game choice
};

namespace GameVariants {

// Every game on offer, in the start screen's order.
std::span<const GameVariant> all();

// The title as the screens show it, in the player's language.
QString shownTitle(const GameVariant& variant);

// The game of that title exactly; nullptr for none.
const GameVariant* byTitle(const QString& title);

}  // namespace GameVariants
