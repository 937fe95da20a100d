#pragma once

#include "PayTable.h"

#include <QtGlobal>

#include <array>

// The seven pay rows beside the card. A hidden row keeps the captions it last had; the settlement
// reads the win back from the rows.
class PayRows
{
public:
    struct Row
    {
        qint64 hits = 0;  // ifHit
        qint64 win = 0;   // WillWin
        bool visible = false;
    };
    static constexpr int Count = 7;

    // Redraws the rows for the number of spots and the bet.
    void show(const GameVariant& variant, int spots, int bet);

    // The win of the first row, hidden or not, whose hit count equals hits; 0 below two hits.
    qint64 winFor(int hits) const;

    const Row& operator[](int i) const { return m_rows[i]; }

private:
    std::array<Row, Count> m_rows{};
};
