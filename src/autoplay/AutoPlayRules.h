#pragma once

#include <QString>

#include <optional>

// The rules of an auto play series, without widgets: how many games the credits pay for, which
// typed numbers start a series, and the texts of its boxes. Its progress is the game screen's
// (game/SeriesProgress.h).
namespace AutoPlayRules {

// The games the credits pay for at the bet: credits / bet rounded down; none when the credits are
// at or below 0 or the bet is not a coin or more.
qint64 maximumPlays(qint64 credits, qint64 bet);

// The number typed in the box: its leading digits after any blanks; an empty box or one without
// leading digits counts as 0. Nothing when the digits are too many for a count.
std::optional<qint64> typedPlays(const QString& text);

// Whether a series of that many games may start: 1 up to the maximum.
bool accepts(const std::optional<qint64>& plays, qint64 maximum);

// The refusal of a number: "Plays Can Not Exceed <maximum>", a line break, "Please Try Again!".
QString refusalText(const QString& maximumText);
QString refusalTitle();

// The title of the box that ends a series.
QString resultTitle();

// " You lost <n> credits." or " You won <n> credits."; an unchanged total is won 0.
QString resultText(qint64 creditsBefore, qint64 creditsAfter);

}  // namespace AutoPlayRules
