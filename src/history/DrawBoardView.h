#pragma once

#include "DrawBoard.h"

#include "widgets/FiguresView.h"

// The board of the draws: the card's 80 numbers, each shaded by how often it was drawn over the
// games counted (brighter is more often, from the least drawn to the most) and showing that count
// under it. Its accessible
// description reads the counts out.
class DrawBoardView : public FiguresView
{
    Q_OBJECT
public:
    explicit DrawBoardView(QWidget* parent = nullptr);

    void setBoard(const DrawBoard& board);
    const DrawBoard& board() const { return m_board; }

    // Where number n (1..80) is painted.
    QRectF cell(int n) const;
    // Its shade: from dark blue (drawn the least) through red to yellow (drawn the most).
    QColor shade(int n) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawBoard m_board;
};
