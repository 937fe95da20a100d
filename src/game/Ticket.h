#pragma once

#include "CardState.h"
#include "system/CardNumbers.h"

#include <QList>
#include <QtGlobal>

#include <array>

// A ticket of up to four cards on the one board of 80 numbers, all settled by the same draw. Each
// card holds its own spots, picked as on a single card (two to ten to play); a number may be on
// several cards. The bet is per card.
class Ticket
{
public:
    static constexpr int Cards = 4;

    // A click on number n while marking card `card` (0..3): a spot is taken back; any other number
    // is added while the card holds fewer than ten. Returns whether the card changed.
    bool toggle(int card, int n);
    // The card holds exactly these numbers; refused, the card unchanged, for more than ten, a
    // number outside 1..80 or one given twice.
    bool setSpots(int card, const QList<int>& spots);
    // NEW on that card.
    void clear(int card);

    // The card's spots, lowest first.
    QList<int> spots(int card) const;
    int spotCount(int card) const;
    bool holds(int card, int n) const;
    // The card as a single card's states: Picked on its spots, NotPicked elsewhere.
    const CardStates& states(int card) const;
    // The cards that hold n, one bit each: card i is bit i.
    unsigned cardsHolding(int n) const;

    // A card plays from two spots on; one of fewer is still being marked and costs nothing.
    bool plays(int card) const;
    QList<int> playingCards() const;
    int playingCount() const;
    // What a PLAY of the whole ticket costs at that bet per card.
    qint64 cost(int betPerCard) const { return qint64(playingCount()) * betPerCard; }

    bool operator==(const Ticket&) const = default;

private:
    static bool isCard(int card) { return card >= 0 && card < Cards; }
    static bool isNumber(int n) { return n >= 1 && n <= CardNumbers; }

    std::array<CardStates, Cards> m_states{filled(), filled(), filled(), filled()};
    std::array<int, Cards> m_counts{};

    static constexpr CardStates filled()
    {
        CardStates states{};
        states.fill(CardState::NotPicked);
        return states;
    }
};
