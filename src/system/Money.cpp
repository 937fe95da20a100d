#include "Money.h"

#include <QLocale>

namespace Money {

void chooseLocale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C || system.currencySymbol().isEmpty())
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QString format(double dollars)
{
    return QLocale().toCurrencyString(dollars);
}

QString formatCredits(qint64 credits)
{
    return format(double(credits) / 4.0);
}

} // namespace Money
