/*
 * Counts how often each number was drawn over the newest games, then sorts the numbers twice by
 * that count for the two lists and the two extremes. Without games each count is 0, and both lists
 * hold 1 to 10.
 */
#include "DrawBoard.h"

#include "system/CardNumbers.h"

#include <algorithm>
#include <numeric>

qsizetype gamesIn(DrawBoard::Span span, qsizetype kept)
{
    switch (span) {
    case DrawBoard::Span::Last10:
        return std::min<qsizetype>(kept, 10);
    case DrawBoard::Span::Last100:
        return std::min<qsizetype>(kept, 100);
    case DrawBoard::Span::All:
        break;
    }
    return kept;
}

DrawBoard drawBoard(const QList<PlayedGame>& history, DrawBoard::Span span)
{
    DrawBoard board;
    board.span = span;
    const qsizetype counted = gamesIn(span, history.size());
    board.games = int(counted);
    // The newest games are at the end: with 250 kept and 100 counted, the loop starts at index
    // 150.
    for (qsizetype i = history.size() - counted; i < history.size(); ++i) {
        // A ball outside the card (a damaged line read in) counts for no number.
        for (int ball : history[i].balls) {
            if (ball >= 1 && ball <= CardNumbers)
                ++board.drawn[std::size_t(ball)];
        }
    }
    std::array<int, CardNumbers> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    const auto count = [&board](int n) { return board.drawn[std::size_t(n)]; };
    // The numbers start in ascending order and the sort is stable, so equal counts keep the lower
    // number first.
    std::stable_sort(numbers.begin(), numbers.end(), [&](int a, int b) { return count(a) > count(b); });
    board.most = QList<int>(numbers.begin(), numbers.begin() + DrawBoard::Listed);
    board.highest = count(numbers.front());
    std::stable_sort(numbers.begin(), numbers.end(),
                     [&](int a, int b) { return count(a) != count(b) ? count(a) < count(b) : a < b; });
    board.least = QList<int>(numbers.begin(), numbers.begin() + DrawBoard::Listed);
    board.lowest = count(numbers.front());
    return board;
}
