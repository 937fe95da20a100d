#pragma once

#include "core/PlayedGame.h"

#include <QList>

// The course of the credits over the kept games: what the player had after each game, and where
// money came in before a game (a loan at the ATM).
struct CreditsPoint
{
    qint64 credits = 0;   // after the game, its win included
    qint64 borrowed = 0;  // credits that came in since the game before; 0 for none
};

// What the record says of the player's money now: every credit borrowed at the ATM so far, and the
// credits on hand.
struct CreditsBook
{
    qint64 loans = 0;
    qint64 credits = 0;
};

// One point for each game of history (oldest first). A loan shows where a game started with more
// credits than the game before it left: what it started with is its credits after, less its win,
// plus what it cost. The first game has no game before it; a player starts with nothing, so what it
// began with came from the ATM when the first kept game was the player's first game at all. The
// record's loans tell: they are then exactly what came in before it, between the kept games and
// since the last. A history that starts later (cut back to its newest, removed or begun afresh, or
// younger than the record) began with credits carried over, and marks no loan before its first game.
QList<CreditsPoint> creditsSeries(const QList<PlayedGame>& history, const CreditsBook& book);
