#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>

// The current player's table: 10 columns by 34 rows of whole numbers. Rows 0..32 hold statistics by
// spots (column) and hits; row 33 holds credits (1), speed (2), bet (3) and the loan total (4).
class PlayerRecordTable
{
public:
    static constexpr int Columns = 10;  // 1..10
    static constexpr int Rows = 34;     // 0..33
    static constexpr int Cells = Columns * Rows;

    static constexpr int StatsRow = 33;
    static constexpr int CreditsColumn = 1;
    static constexpr int SpeedColumn = 2;
    static constexpr int BetColumn = 3;
    static constexpr int LoansColumn = 4;

    qint64& operator()(int column, int row) { return m_cells[index(column, row)]; }
    qint64 operator()(int column, int row) const { return m_cells[index(column, row)]; }

    // Cells in file order: row 0 columns 1..10, then row 1, ...
    qint64& cell(int fileIndex) { return m_cells[fileIndex]; }
    qint64 cell(int fileIndex) const { return m_cells[fileIndex]; }

    qint64 credits() const { return (*this)(CreditsColumn, StatsRow); }
    qint64 loans() const { return (*this)(LoansColumn, StatsRow); }

    void clear() { m_cells.fill(0); }
    // Clear Stats: every statistics cell (rows 0..32) to 0; row 33, the credits, speed, bet and
    // loans, keeps its values.
    void clearStatistics() { std::fill_n(m_cells.begin(), StatsRow * Columns, 0); }
    bool operator==(const PlayerRecordTable&) const = default;

private:
    static int index(int column, int row)
    {
        Q_ASSERT(column >= 1 && column <= Columns && row >= 0 && row < Rows);
        return row * Columns + (column - 1);
    }

    std::array<qint64, Cells> m_cells{};
};
