#pragma once

#include <QtGlobal>

// Stepping through the kept games on the recall screen: which one is shown, from the first
// (oldest, 0) to the last (newest). It opens on the last.
class GameStepper
{
public:
    explicit GameStepper(qsizetype games = 0);

    qsizetype games() const { return m_games; }
    // The game shown; -1 when no game is kept.
    qsizetype index() const { return m_index; }
    bool atFirst() const { return m_index <= 0; }
    bool atLast() const { return m_index >= m_games - 1; }

    // Each returns whether the game shown changed.
    bool first();
    bool last();
    bool back();
    bool forth();

private:
    bool moveTo(qsizetype index);

    qsizetype m_games;
    qsizetype m_index;
};
