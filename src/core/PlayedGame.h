#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

// One settled game as the player's history keeps it: what the card and the draw were, what it
// paid and what the player had after it.
struct PlayedGame
{
    QDateTime time;               // when it was settled, local time with its offset from UTC
    QString variant;              // the game's title, "Classic Keno" or "Keno Wild"
    int bet = 0;                  // coins
    QList<int> picks;             // 2..10 numbers, ascending
    std::array<int, 20> balls{};  // the twenty numbers in the order drawn
    bool wildBall = false;        // the twentieth ball was the wild one
    int hits = 0;
    qint64 win = 0;           // credits
    qint64 creditsAfter = 0;  // the credits on hand after the game, its win included
    bool autoPlay = false;    // played by an auto play series

    bool operator==(const PlayedGame&) const = default;
};
