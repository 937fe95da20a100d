/*
 * Works out from a kept game alone how its tiles and balls looked for one card. The tile and ball
 * marks both take their picks from cardOf, so they agree on a hit.
 */
#include "RecallCard.h"

#include "game/Settlement.h"

#include <algorithm>

namespace RecallCard {

PlayedGame::Card cardOf(const PlayedGame& game, int card)
{
    // A single-card game, or a card out of range, falls back to the game's own picks, hits and
    // win.
    if (game.cards.size() > 1 && card >= 0 && card < game.cards.size())
        return game.cards[card];
    return {game.picks, game.hits, game.win};
}

QString tilePicture(const PlayedGame& game, int n, int card)
{
    const bool picked = cardOf(game, card).picks.contains(n);
    const bool drawn = std::find(game.balls.begin(), game.balls.end(), n) != game.balls.end();
    // Tested before the hit, so a wild ball on a pick still shows "WILD1".
    if (game.wildBall && game.balls.back() == n)
        return QStringLiteral("WILD1");
    if (drawn)
        return picked ? QStringLiteral("HIT") : QString::number(n + 100);
    return QString::number(picked ? 200 : n);
}

BallMark ballMark(const PlayedGame& game, int place, int card)
{
    if (game.wildBall && place == int(game.balls.size()) - 1)
        return BallMark::Wild;
    return cardOf(game, card).picks.contains(game.balls[std::size_t(place)]) ? BallMark::Hit : BallMark::Drawn;
}

QString status(const PlayedGame& game) { return Settlement::statusFor(game.win); }

}  // namespace RecallCard
