#pragma once

#include "GameVariant.h"
#include "Ticket.h"

#include <QList>
#include <QtGlobal>

#include <span>

// Settling a ticket on one draw: every card that plays is a game of its own spots on the same
// twenty balls, paid by its own row of the variant's pay table at the bet per card.
namespace TicketSettlement {

struct Card
{
    int card = 0;  // 0..3, as the ticket numbers them
    int spots = 0;
    int hits = 0;
    qint64 win = 0;
    bool operator==(const Card&) const = default;
};

struct Result
{
    QList<Card> cards;  // the cards that played, in the ticket's order
    qint64 bet = 0;     // the whole ticket's cost
    qint64 win = 0;     // the sum of the cards' wins
};

// The hits of one card on the draw, balls in the order drawn. With a wild twentieth ball, that
// ball is a hit on every card as the single card's draw counts it: on a spot as any ball, and off
// the card too unless all of the card's spots are hit already.
int hitsOn(const CardStates& card, int spots, std::span<const int, 20> balls, bool wildTwentiethBall);

Result settle(const GameVariant& variant, const Ticket& ticket, std::span<const int, 20> balls, int betPerCard);

}  // namespace TicketSettlement
