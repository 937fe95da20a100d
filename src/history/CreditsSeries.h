#pragma once

#include "core/PlayedGame.h"

#include <QList>

// The course of the credits over the kept games: what the player had after each game, and where
// money came in between two games (a loan at the ATM).
struct CreditsPoint
{
    qint64 credits = 0;   // after the game, its win included
    qint64 borrowed = 0;  // credits that came in since the game before; 0 for none
};

// One point for each game of history (oldest first). A loan shows where a game started with more
// credits than the game before it left: what it started with is its credits after, less its win,
// plus what it cost. The first game has no game before it, so nothing to compare with.
QList<CreditsPoint> creditsSeries(const QList<PlayedGame>& history);
