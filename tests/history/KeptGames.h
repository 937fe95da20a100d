#pragma once

#include "core/PlayedGame.h"

#include <QList>

#include <numeric>

// Made-up kept games for the tests of the recall and its board.
namespace KeptGames {

// A game whose twenty balls are first, first + 1, ..., first + 19.
inline PlayedGame drawingFrom(int first, PlayedGame game = {})
{
    std::iota(game.balls.begin(), game.balls.end(), first);
    return game;
}

// 150 games of like, oldest first: 50 drawing 1..20, then 90 drawing 21..40, then the last 10
// drawing 41..60; 61..80 are never drawn.
inline QList<PlayedGame> threeEras(const PlayedGame& like = {})
{
    QList<PlayedGame> history;
    for (int i = 0; i < 150; ++i)
        history.append(drawingFrom(i < 50 ? 1 : i < 140 ? 21 : 41, like));
    return history;
}

}  // namespace KeptGames
