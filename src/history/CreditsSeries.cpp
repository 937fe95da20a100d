#include "CreditsSeries.h"

#include "RecallCard.h"

QList<CreditsPoint> creditsSeries(const QList<PlayedGame>& history)
{
    QList<CreditsPoint> series;
    series.reserve(history.size());
    for (qsizetype i = 0; i < history.size(); ++i) {
        const PlayedGame& game = history[i];
        CreditsPoint point;
        point.credits = game.creditsAfter;
        if (i > 0) {
            const qint64 before = game.creditsAfter - game.win + RecallCard::cost(game);
            const qint64 left = history[i - 1].creditsAfter;
            point.borrowed = before > left ? before - left : 0;
        }
        series.append(point);
    }
    return series;
}
