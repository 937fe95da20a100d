#include "Money.h"

#include <QLocale>

namespace Money {

void chooseLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

QString format(double dollars) { return QLocale().toCurrencyString(dollars); }

QString formatCredits(qint64 credits) { return format(double(credits) / 4.0); }

}  // namespace Money
