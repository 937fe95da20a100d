#pragma once

#include "GameVariant.h"
#include "Odds.h"
#include "Ticket.h"

// The exact chances of a whole ticket on one draw, over the overlap of its cards: the 80 numbers
// fall into cells by which of the playing cards hold them (up to fifteen, and the numbers on no
// card), and a draw is how many balls land in each cell. Exact fractions in lowest terms, as the
// single card's odds are.
namespace TicketOdds {

struct Figures
{
    Odds::Fraction anyWin;          // the chance that at least one card pays
    Odds::Fraction returnToPlayer;  // the credits the ticket pays back, on average, per credit bet
    bool operator==(const Figures&) const = default;
};

// Zero for both when no card plays. The bet per card scales the wins and the cost alike, so it
// changes neither figure.
Figures of(const GameVariant& variant, const Ticket& ticket);

}  // namespace TicketOdds
