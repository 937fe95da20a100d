#include "Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Numbers {

namespace {

// The digits before which the language puts its first group separator: 4 where "1.000" is
// grouped, 5 where "1000" stands alone. Qt 6.4 groups a Spanish million as "1234.567", so the
// grouping is done here from the locale's own answer for a thousand.
qsizetype firstGroupedLength(const QLocale& locale)
{
    const QLocale grouping(locale.language(), locale.territory());
    return grouping.toString(1000).size() > 4 ? 4 : 5;
}

}  // namespace

QLocale locale()
{
    const QLocale chosen;
    return chosen.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : chosen;
}

QString decimal(double value, int decimals)
{
    QLocale figures = locale();
    figures.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString plain = figures.toString(std::abs(value), 'f', decimals);
    const QString point = figures.decimalPoint();
    const qsizetype pointAt = plain.indexOf(point);
    QString whole = pointAt < 0 ? plain : plain.left(pointAt);
    const QString fraction = pointAt < 0 ? QString() : plain.mid(pointAt);
    if (whole.size() >= firstGroupedLength(figures)) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, figures.groupSeparator());
    }
    // A figure that rounds to nought carries no sign.
    const bool negative = value < 0 && figures.toString(0.0, 'f', decimals) != plain;
    return (negative ? figures.negativeSign() : QString()) + whole + fraction;
}

QString percent(double hundredths, int decimals, QStringView usSign)
{
    const QLocale figures = locale();
    const QString figure = decimal(hundredths, decimals);
    if (figures.language() == QLocale::English)
        return figure + usSign.toString();
    return figure + QChar(0x00A0) + figures.percent();
}

int pluralCount(qint64 count)
{
    return int(std::clamp<qint64>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Numbers
