/*
 * Builds a fixed game record and number lists for tests to compare against.
 */
#include "TestGames.h"

PlayedGame sampleGame(qint64 creditsAfter)
{
    PlayedGame game;
    game.time = QDateTime::fromString(QStringLiteral("2027-01-02T19:12:38+01:00"), Qt::ISODate);
    game.variant = QStringLiteral("Classic Keno");
    game.bet = 2;
    game.picks = {5, 17, 40, 61, 80};
    // Twenty different balls: 17 and 5 come first, while 40, 61 and 80 are absent, which gives the
    // 2 hits below.
    game.balls = {17, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20};
    game.hits = 2;
    game.win = 0;
    game.creditsAfter = creditsAfter;
    return game;
}

QList<qint64> creditsOf(const QList<PlayedGame>& games)
{
    QList<qint64> credits;
    for (const PlayedGame& game : games)
        credits.append(game.creditsAfter);
    return credits;
}

// Both ends count: 3 to 5 gives 3, 4, 5; the list is empty when from is greater than to.
QList<qint64> range(qint64 from, qint64 to)
{
    QList<qint64> values;
    for (qint64 v = from; v <= to; ++v)
        values.append(v);
    return values;
}
