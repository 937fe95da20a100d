#pragma once

#include "core/PlayerRecord.h"

#include <QString>

#include <array>

// What the statistics screen shows: the caption and background of each cell of slblnumber(0..113)
// for one view, worked out from the record alone.
//
// Cells of hit row r (0..10) are base + r; the summary cells of a column sit at 89..107 and the row
// labels "Won", "Lost", "TOT" at 111..113. Cells 55 and 108..110 do not exist.
namespace StatsCells {

constexpr int Count = 114;

// Bases of the hit rows, one per column.
constexpr int Hits = 0;
constexpr int Games = 11;
constexpr int Bet = 22;
constexpr int GamesShare = 33;
constexpr int Won = 44;
constexpr int Net = 56;
constexpr int Dollars = 67;
constexpr int WinsShare = 78;

// Summary cells: Won, Lost, TOT.
constexpr int GamesWon = 89, GamesLost = 90, GamesTotal = 91;
constexpr int GamesShareWon = 92, GamesShareLost = 93;
constexpr int BetWon = 94, BetLost = 95, BetTotal = 96;
constexpr int WonWon = 97, WonLost = 98, WonTotal = 99;
constexpr int WinsShareWon = 100, WinsShareLost = 101;
constexpr int NetWon = 102, NetLost = 103, NetTotal = 104;
constexpr int DollarsWon = 105, DollarsLost = 106, DollarsTotal = 107;
constexpr int RowWon = 111, RowLost = 112, RowTotal = 113;

constexpr int HitRows = 11;  // 0..10 hits

constexpr bool exists(int index) { return index >= 0 && index < Count && index != 55 && (index < 108 || index > 110); }

// The hit numbers and the three row labels: yellow on black whatever the view.
constexpr bool isRowLabel(int index)
{
    return (index >= Hits && index < Hits + HitRows) || (index >= RowWon && index <= RowTotal);
}

}  // namespace StatsCells

// View codes: 2..10 that many spots, 11 all of them together.
constexpr int AllView = 11;

struct StatsCell
{
    QString caption;
    bool black = false;  // black background: a data cell shows nothing
    bool operator==(const StatsCell&) const = default;
};

struct StatsTable
{
    std::array<StatsCell, StatsCells::Count> cells;

    const StatsCell& operator[](int index) const { return cells[index]; }
    bool operator==(const StatsTable&) const = default;
};

// The table for view shownum (2..10, or AllView), built in the screen's nine steps: backgrounds,
// the rows, Won/Lost/TOT by winnings, shares of games, shares of winnings, net credits classed by
// net, net dollars, shares of games won and lost, and the two cells that never show a value.
StatsTable showStats(const PlayerRecordTable& record, int shownum);

// The view the screen opens on for that many picks: 2..9 that view, anything else the 10-spot view.
int viewForPicks(int pickCount);

// The screen's title over view shownum: "Displaying Stats for 5 Numbers Played", "... for All ...".
QString viewTitle(int shownum);

// Counts, bets, winnings and net credits: plain decimal, "-" when negative, no grouping.
QString countText(qint64 value);
// A share in the player's language: 0.125 is "12.50%" (German and Spanish "12,50 %"), zero "0.00%".
QString percentText(double share);
// Credits as dollars in the locale's currency, one credit $0.25: -5 is "($1.25)" in US English.
QString dollarsText(qint64 credits);
