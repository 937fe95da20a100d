#pragma once

#include "core/PlayedGame.h"
#include "system/CardNumbers.h"

#include <QList>

#include <array>

// How often each number of the card was drawn over the last games kept: the board of the draws.
struct DrawBoard
{
    // The games the board counts: the last 10, the last 100, or every kept one.
    enum class Span { Last10, Last100, All };
    static constexpr int Listed = 10;  // numbers in each of the lists of most and least drawn

    Span span = Span::All;
    int games = 0;                             // the games counted
    std::array<int, CardNumbers + 1> drawn{};  // 1..80: the games in which that number was drawn
    QList<int> most;                           // the ten drawn most often, the lower number first among equals
    QList<int> least;                          // the ten drawn least often, the lower number first among equals
    int lowest = 0;                            // the least any number was drawn
    int highest = 0;                           // the most any number was drawn

    // What each number is expected to be drawn: twenty balls of eighty, a quarter of the games.
    double expected() const { return games / 4.0; }
};

// The board over the last games of span in history (oldest first).
DrawBoard drawBoard(const QList<PlayedGame>& history, DrawBoard::Span span);

// The number of games a span takes: 10, 100, or every one.
qsizetype gamesIn(DrawBoard::Span span, qsizetype kept);
