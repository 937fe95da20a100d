/*
 * Keeps each card as an array of states plus a count of its picked numbers; the two must change
 * together. Whether a card plays is judged by the count, its spots are read from the states. A
 * card outside 0..3 reads as empty and takes no change.
 */
#include "Ticket.h"

#include "Picks.h"

bool Ticket::toggle(int card, int n)
{
    if (!isCard(card) || !isNumber(n))
        return false;
    return Picks::toggle(m_states[card], m_counts[card], n);
}

bool Ticket::setSpots(int card, const QList<int>& spots)
{
    if (!isCard(card) || spots.size() > Picks::Most)
        return false;
    // Filled apart from the card, so that a list refused halfway leaves the card as it was.
    CardStates states = filled();
    for (const int n : spots) {
        // The range test comes first because n indexes the array. In 5, 9, 5 the third number is
        // already Picked, which refuses the list.
        if (!isNumber(n) || states[n] == CardState::Picked)
            return false;
        states[n] = CardState::Picked;
    }
    m_states[card] = states;
    m_counts[card] = int(spots.size());
    return true;
}

void Ticket::clear(int card)
{
    if (!isCard(card))
        return;
    m_states[card] = filled();
    m_counts[card] = 0;
}

QList<int> Ticket::spots(int card) const
{
    QList<int> numbers;
    if (!isCard(card))
        return numbers;
    for (int n = 1; n <= CardNumbers; ++n) {
        if (m_states[card][n] == CardState::Picked)
            numbers.append(n);
    }
    return numbers;
}

int Ticket::spotCount(int card) const { return isCard(card) ? m_counts[card] : 0; }

bool Ticket::holds(int card, int n) const
{
    return isCard(card) && isNumber(n) && m_states[card][n] == CardState::Picked;
}

const CardStates& Ticket::states(int card) const
{
    // Static, so the reference returned for an invalid card stays valid.
    static const CardStates none = filled();
    return isCard(card) ? m_states[card] : none;
}

unsigned Ticket::cardsHolding(int n) const
{
    unsigned cards = 0;
    for (int card = 0; card < Cards; ++card) {
        // A number on cards 0 and 2 gives 1 + 4 = 5.
        if (holds(card, n))
            cards |= 1u << card;
    }
    return cards;
}

bool Ticket::plays(int card) const { return Picks::canPlay(spotCount(card)); }

QList<int> Ticket::playingCards() const
{
    QList<int> cards;
    for (int card = 0; card < Cards; ++card) {
        if (plays(card))
            cards.append(card);
    }
    return cards;
}

int Ticket::playingCount() const { return int(playingCards().size()); }
