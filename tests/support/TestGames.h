#pragma once

#include "core/PlayedGame.h"

// A settled game of "Classic Keno" as the history keeps it: five picks, bet 2, a draw that hits
// the first two, no win, creditsAfter after it.
PlayedGame sampleGame(qint64 creditsAfter = 412);
