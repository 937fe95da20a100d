#pragma once

#include "core/PlayedGame.h"

#include <QString>

// A kept game's card as the game screen showed it when that game had ended: each tile's picture,
// and the status line.
namespace RecallCard {

// How many cards the game played: those it keeps, one for a game of a single card.
inline int cardCount(const PlayedGame& game) { return game.cards.size() > 1 ? int(game.cards.size()) : 1; }
// Card `card` of the game (0 the first): its picks, hits and win.
PlayedGame::Card cardOf(const PlayedGame& game, int card);

// The picture of number n (1..80) on card `card`: its own number, 200 for a pick not drawn,
// "HIT", its red drawn look (n + 100), or "WILD1" for the wild ball.
QString tilePicture(const PlayedGame& game, int n, int card = 0);

// How a ball of the draw is marked in its place in the order drawn (0..19): a pick it drew is a
// hit; the twentieth ball of "Keno Wild" is the wild ball, on a pick or not.
enum class BallMark { Drawn, Hit, Wild };
BallMark ballMark(const PlayedGame& game, int place, int card = 0);

// "Winner Paid............. 40" or "   Game Over ", as the game's end said it.
QString status(const PlayedGame& game);

// The cost of a game: the game screen takes the bet, once a card, from the credits when the draw
// starts.
inline qint64 cost(const PlayedGame& game) { return game.cost(); }

}  // namespace RecallCard
