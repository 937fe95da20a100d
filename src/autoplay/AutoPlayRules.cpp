#include "AutoPlayRules.h"

#include "system/Numbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace AutoPlayRules {

qint64 maximumPlays(qint64 credits, qint64 bet)
{
    if (credits <= 0 || bet < 1)
        return 0;
    return credits / bet;
}

std::optional<qint64> typedPlays(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    qint64 value = 0;
    constexpr qint64 Largest = std::numeric_limits<qint64>::max();
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        const int digit = text[i].unicode() - '0';
        if (value > (Largest - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

bool accepts(const std::optional<qint64>& plays, qint64 maximum) { return plays && *plays > 0 && *plays <= maximum; }

QString refusalText(const QString& maximumText)
{
    return QCoreApplication::translate("AutoPlay", "Plays Can Not Exceed %1\rPlease Try Again!")
        .arg(maximumText.trimmed());
}

QString refusalTitle() { return QCoreApplication::translate("AutoPlay", "Number Of Plays Error."); }

QString resultTitle() { return QCoreApplication::translate("AutoPlay", " Result of Auto Play"); }

QString resultText(qint64 creditsBefore, qint64 creditsAfter)
{
    // The count picks the language's form ("1 Credit"), the figure is written in full.
    const qint64 credits = qAbs(creditsAfter - creditsBefore);
    const int form = Numbers::pluralCount(credits);
    if (creditsAfter < creditsBefore)
        return QCoreApplication::translate("AutoPlay", " You lost %1 credits.", nullptr, form).arg(credits);
    return QCoreApplication::translate("AutoPlay", " You won %1 credits.", nullptr, form).arg(credits);
}

}  // namespace AutoPlayRules
