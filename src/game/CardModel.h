#pragma once

#include "CardState.h"
#include "GameVariant.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The card in play, as numbers: the picks, the last game's balls, hits and win, and the credits,
// bet, speed and game the screen shows. The screen's captions and pictures show it; nothing is
// read back from them.
struct CardModel
{
    CardModel() { clearNumberStates(); }

    void clearNumberStates() { NumberStates.fill(CardState::NotPicked); }

    CardStates NumberStates{};  // 1..80
    int PickCount = 0;
    std::array<int, 21> DrawnBalls{};  // 1..20
    int HitCount = 0;
    qint64 WinCredits = 0;
    double PauseLength = 0.3;  // seconds after each attempt of a draw

    qint64 credits = 400;
    int bet = 1;
    int speedLevel = 3;
    const GameVariant* variant = &GameVariants::all().front();
};

// The credits as the game screen's counter shows them: at least seven digits with leading zeros,
// "0000400"; a minus sign before the digits.
inline QString creditsDigits(qint64 credits)
{
    const QString digits = QString::number(credits < 0 ? -credits : credits).rightJustified(7, QLatin1Char('0'));
    return credits < 0 ? QLatin1Char('-') + digits : digits;
}
