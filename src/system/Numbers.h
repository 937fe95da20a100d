#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

// The game's figures as the player's language writes them: the default locale, which
// Money::chooseLocale sets to the language of the catalog in use (US English without one).
namespace Numbers {

// The locale of the figures: the default, US English where that is C.
QLocale locale();

// "8,911,711.18", "8.911.711,18": grouped as the language groups (Spanish leaves four digits
// together, "1234,50"), with its decimal sign.
QString decimal(double value, int decimals);

// "12,50 %": a share of a hundred with its percent sign, set apart as German and Spanish set it,
// by a no-break space. US English writes it as the game always has, with usSign after the figure:
// "12.50%" in the statistics, "6.01 %" in the odds.
QString percent(double hundredths, int decimals, QStringView usSign = u"%");

// The count that picks a text's plural form ("1 Credit", "2 Credits"): a count past what the
// toolkit takes picks the form of its largest.
int pluralCount(qint64 count);

}  // namespace Numbers
