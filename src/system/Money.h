#pragma once

#include <QString>
#include <QtGlobal>

// Cash is make-believe dollars, one credit $0.25, shown the US English way ("$12.50", "($20.00)")
// in every language: it is a figure of the game, as the credits and the statistics are.
namespace Money {

// The game's figures (money, shares, the chart's numbers) are written in US English whatever the
// desktop's locale: the default locale is set to it. Dates and the language of the texts follow
// the desktop through QLocale::system().
void chooseLocale();

QString format(double dollars);
QString formatCredits(qint64 credits);

}  // namespace Money
