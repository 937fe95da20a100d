#include "Settlement.h"

#include <QCoreApplication>


namespace Settlement {

Result settleGame(PlayerRecordTable& record, const PayRows& rows, int spots, int hits, int bet)
{
    const qint64 win = rows.winFor(hits);
    // A game has 2..10 spots and never more hits than spots, so its cells lie within the table.
    if (spots >= 1 && spots <= 10 && hits >= 0 && hits <= 10) {
        record(spots, hits) += 1;
        record(spots, hits + 11) += bet;
        record(spots, hits + 22) += win;
    }
    return {win, statusFor(win)};
}

QString statusFor(qint64 win)
{
    if (win > 0)
        return QCoreApplication::translate("Settlement", "Winner Paid............. %1").arg(win);
    return QCoreApplication::translate("Settlement", "   Game Over ");
}

AfterGame afterGame(qint64 credits, int bet, qint64 win, int cards)
{
    AfterGame next;
    const qint64 perCard = qMax(cards, 1);
    if (win > 0) {
        next.countUp = true;
    } else if (credits > 0 && qint64(bet) * perCard <= credits) {
        next.allButtons = true;
    } else if (credits >= perCard) {
        next.lowerBet = int(credits / perCard);
        next.allButtons = true;
    } else if (credits > 0) {
        next.lowerBet = 1;
        next.ticketUnpaid = true;
    }
    next.recordCredits = credits + win;
    if (credits <= 0)
        next.exitAndStats = true;
    return next;
}

}  // namespace Settlement
