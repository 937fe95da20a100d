/*
 * Turns kept games into chart points, finding loans from jumps in the credits. One pass fills the
 * points and sums the jumps; that sum then helps decide about the first game.
 */
#include "CreditsSeries.h"

#include "RecallCard.h"

#include <algorithm>

namespace {

// What a game started with: its credits after, less its win, plus what it cost.
qint64 creditsBefore(const PlayedGame& game) { return game.creditsAfter - game.win + RecallCard::cost(game); }

}  // namespace

QList<CreditsPoint> creditsSeries(const QList<PlayedGame>& history, const CreditsBook& book)
{
    QList<CreditsPoint> series;
    series.reserve(history.size());
    qint64 between = 0;
    for (qsizetype i = 0; i < history.size(); ++i) {
        const PlayedGame& game = history[i];
        CreditsPoint point;
        point.credits = game.creditsAfter;
        if (i > 0) {
            // A game that ends on 115 with a win of 25 and a cost of 10 began with 100; if the
            // game before left 20, 80 came in.
            const qint64 before = creditsBefore(game);
            const qint64 left = history[i - 1].creditsAfter;
            point.borrowed = before > left ? before - left : 0;
            between += point.borrowed;
        }
        series.append(point);
    }
    if (!history.isEmpty()) {
        const qint64 first = creditsBefore(history.first());
        // With 100 at the start, 80 between and 50 since, the first game is marked only when the
        // record's loans are exactly 230.
        const qint64 since = std::max<qint64>(0, book.credits - history.last().creditsAfter);
        if (first > 0 && book.loans == first + between + since)
            series.first().borrowed = first;
    }
    return series;
}
