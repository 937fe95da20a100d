#pragma once

#include "PayRows.h"

#include "core/PlayerRecord.h"

#include <QString>

#include <optional>

// Settling a game: the win taken from the pay rows, the status line, and the game added to the
// player's statistics.
namespace Settlement {

struct Result
{
    qint64 win;
    QString status;  // "Winner Paid............." and the win, or "   Game Over "
};

// settleGame: adds the game to cells (spots, hits), (spots, hits + 11) and (spots, hits + 22).
Result settleGame(PlayerRecordTable& record, const PayRows& rows, int spots, int hits, int bet);

// The status line after a game that won win credits.
QString statusFor(qint64 win);

// What the screen offers once a game is settled, from the credits left after the bet.
struct AfterGame
{
    bool countUp = false;       // a win is counted into the credits first
    bool allButtons = false;    // the six buttons and the bar behind them
    bool exitAndStats = false;  // only EXIT and STATS (no credits left)
    // The credits left do not pay one coin a card: EXIT, STATS, NEW and EDIT, so that the player
    // clears a card, but not PLAY or AUTO.
    bool ticketUnpaid = false;
    std::optional<int> lowerBet;  // the bet lowered to the credits left
    qint64 recordCredits = 0;     // the credits including the win, for the record
};

// A balance below zero (a bet raised above the credits) is treated like no credits at all. A
// ticket of several cards costs the bet once a card: a bet the credits left do not pay comes down
// to what they pay a card, one coin at least.
AfterGame afterGame(qint64 credits, int bet, qint64 win, int cards = 1);

}  // namespace Settlement
