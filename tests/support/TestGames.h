#pragma once

#include "core/PlayedGame.h"

#include <QList>

// A settled game of "Classic Keno" as the history keeps it: five picks, bet 2, a draw that hits
// the first two, no win, creditsAfter after it.
PlayedGame sampleGame(qint64 creditsAfter = 412);

// The credits after each of the games, in their order: a list of games as a test compares it.
QList<qint64> creditsOf(const QList<PlayedGame>& games);

// The whole numbers from..to.
QList<qint64> range(qint64 from, qint64 to);
