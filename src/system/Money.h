#pragma once

#include <QString>
#include <QtGlobal>

// Cash is shown in the currency form of the user's locale; one credit is worth $0.25.
namespace Money {

// Where the system locale is C/POSIX (no currency of its own), US English is used.
void chooseLocale();

QString format(double dollars);
QString formatCredits(qint64 credits);

} // namespace Money
