/*
 * Keeps a position among a fixed number of games, starting at the last. Each step goes through
 * moveTo, which clamps it, so a step past either end returns false.
 */
#include "GameStepper.h"

#include <algorithm>

GameStepper::GameStepper(qsizetype games)
    : m_games(std::max<qsizetype>(games, 0))
    , m_index(m_games - 1)
{
}

bool GameStepper::moveTo(qsizetype index)
{
    // Without games the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (m_games == 0)
        return false;
    index = std::clamp<qsizetype>(index, 0, m_games - 1);
    if (index == m_index)
        return false;
    m_index = index;
    return true;
}

bool GameStepper::first() { return moveTo(0); }
bool GameStepper::last() { return moveTo(m_games - 1); }
bool GameStepper::back() { return moveTo(m_index - 1); }
bool GameStepper::forth() { return moveTo(m_index + 1); }
