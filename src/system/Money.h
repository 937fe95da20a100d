#pragma once

#include <QString>
#include <QtGlobal>

// Cash is make-believe dollars, one credit $0.25, shown in the player's language with the dollar
// sign: "$12.50" and "($20.00)" in US English, "12,50 $" and "-20,00 $" in German and Spanish.
namespace Money {

// The game's figures (money, shares, the odds, the charts' numbers) are written as the player's
// language writes them: the default locale is set to that language's own (German as in Germany,
// Spanish as in Spain, as the help writes them, whatever the desktop's country), and to US
// English where no catalog is loaded. Dates follow the desktop through QLocale::system().
void chooseLocale();

QString format(double dollars);
QString formatCredits(qint64 credits);

}  // namespace Money
