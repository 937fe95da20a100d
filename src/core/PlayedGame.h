#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

// One settled game as the player's history keeps it: what the card and the draw were, what it
// paid and what the player had after it. A game of a ticket of several cards also holds each card.
struct PlayedGame
{
    // A card of a ticket that played, as settled alone on the draw.
    struct Card
    {
        QList<int> picks;  // 2..10 numbers, ascending
        int hits = 0;
        qint64 win = 0;
        bool operator==(const Card&) const = default;
    };

    QDateTime time;               // when it was settled, local time with its offset from UTC
    QString variant;              // the game's title, "Classic Keno" or "Keno Wild"
    int bet = 0;                  // coins
    QList<int> picks;             // 2..10 numbers, ascending
    std::array<int, 20> balls{};  // the twenty numbers in the order drawn
    bool wildBall = false;        // the twentieth ball was the wild one
    int hits = 0;                 // of picks
    qint64 win = 0;               // credits, of every card
    qint64 creditsAfter = 0;      // the credits on hand after the game, its win included
    bool autoPlay = false;        // played by an auto play series
    // A game of several cards: each, in the ticket's order, the first also as picks and hits; the
    // bet was taken once a card. Empty for a game of one card.
    QList<Card> cards;

    // What the game took from the credits as its draw started.
    qint64 cost() const { return qint64(bet) * (cards.size() > 1 ? cards.size() : 1); }

    bool operator==(const PlayedGame&) const = default;
};
