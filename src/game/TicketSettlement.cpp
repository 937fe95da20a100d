/*
 * Settles one draw for a whole ticket: each playing card's hits are counted on the same twenty
 * balls and paid on their own, then summed into the ticket's win.
 */
#include "TicketSettlement.h"

#include "PayTable.h"
#include "core/WildBall.h"

#include <algorithm>

namespace TicketSettlement {

int hitsOn(const CardStates& card, int spots, std::span<const int, 20> balls, bool wildTwentiethBall)
{
    const auto onCard = [&card](int ball) {
        return ball >= 1 && ball <= CardNumbers && card[ball] == CardState::Picked;
    };
    const int hits = int(std::count_if(balls.begin(), balls.end(), onCard));
    // The last ball is the wild one. On a spot it is already counted above, so it can add a hit
    // only when it lands off the card.
    if (wildTwentiethBall && !onCard(balls.back()) && WildBall::hitsOffThePicks(hits, spots))
        return hits + 1;
    return hits;
}

Result settle(const GameVariant& variant, const Ticket& ticket, std::span<const int, 20> balls, int betPerCard)
{
    Result result;
    for (const int card : ticket.playingCards()) {
        const int spots = ticket.spotCount(card);
        const int hits = hitsOn(ticket.states(card), spots, balls, variant.wildTwentiethBall);
        const qint64 win = PayTable::win(variant, spots, hits, betPerCard);
        result.cards.append({card, spots, hits, win});
        result.win += win;
    }
    // Three playing cards at a bet of 5 cost 15.
    result.bet = ticket.cost(betPerCard);
    return result;
}

}  // namespace TicketSettlement
