#pragma once

#include <QString>

// The progress of an auto play series, as the game screen shows it over its buttons: game n of
// total, in words and as a bar.
namespace SeriesProgress {

// "<n> of <total> - F10 to Stop".
QString progressText(qint64 n, qint64 total);

// n / total * 100 rounded to a whole number, halves to even; 0 when total is not above 0.
int progressPercent(qint64 n, qint64 total);

// The width in pixels of the bar for n of total on a box that many pixels wide.
int barPixels(qint64 n, qint64 total, int boxWidth);

}  // namespace SeriesProgress
