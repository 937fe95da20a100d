#include "Money.h"

#include "Numbers.h"
#include "Translations.h"

#include <QLocale>

#include <cmath>

namespace Money {

void chooseLocale()
{
    const QString language = Translations::language();
    QLocale::setDefault(language.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language));
}

QString format(double dollars)
{
    // The language's form of a dollar, its sign and the side of the symbol, with the figure
    // grouped as the language groups it.
    const QLocale figures = Numbers::locale();
    QString shown = figures.toCurrencyString(dollars < 0 ? -1.0 : 1.0, QStringLiteral("$"));
    return shown.replace(figures.toString(1.0, 'f', 2), Numbers::decimal(std::abs(dollars), 2));
}

QString formatCredits(qint64 credits) { return format(double(credits) / 4.0); }

}  // namespace Money
