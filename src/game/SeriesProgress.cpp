/*
 * Words and measures how far a series has run. Both measures work in whole numbers, first scaling
 * n and total down together where a product would overflow 64 bits.
 */
#include "SeriesProgress.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace SeriesProgress {

namespace {

// Brings 0 <= n <= total down together until total * factor fits a count; the ratio barely moves.
void fitForProduct(qint64& n, qint64& total, qint64 factor)
{
    while (total > std::numeric_limits<qint64>::max() / factor) {
        n /= 2;
        total /= 2;
    }
}

}  // namespace

QString progressText(qint64 n, qint64 total)
{
    return QCoreApplication::translate("AutoPlay", "%1 of %2 - F10 to Stop").arg(n).arg(total);
}

int progressPercent(qint64 n, qint64 total)
{
    if (total <= 0)
        return 0;
    n = std::clamp<qint64>(n, 0, total);
    fitForProduct(n, total, 200);
    qint64 whole = n * 100 / total;
    const qint64 twiceRest = n * 100 % total * 2;
    // Halves go to the even number: 1 of 8 is 12.5 and stays 12, 3 of 8 is 37.5 and becomes 38.
    if (twiceRest > total || (twiceRest == total && whole % 2 != 0))
        ++whole;
    return int(whole);
}

int barPixels(qint64 n, qint64 total, int boxWidth)
{
    if (total <= 0 || n <= 0 || boxWidth <= 0)
        return 0;
    if (n >= total)
        return boxWidth;
    // The sum below stays under total * (2 * boxWidth + 1), since n < total here.
    fitForProduct(n, total, 2 * qint64(boxWidth) + 1);
    return int((n * boxWidth * 2 + total) / (total * 2));
}

}  // namespace SeriesProgress
