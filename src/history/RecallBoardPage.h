#pragma once

#include "DrawBoard.h"

#include <QWidget>

#include <array>
#include <vector>

class DrawBoardView;
class QLabel;
class QPushButton;

// The recall's Board page: the 80 numbers shaded by how often each was drawn over the span
// chosen, the numbers drawn most and least often, what is expected, and the plain truth.
class RecallBoardPage : public QWidget
{
    Q_OBJECT
public:
    explicit RecallBoardPage(QWidget* parent);

    // The board of the games of span.
    void showBoard(const DrawBoard& board, DrawBoard::Span span);

    // The page's controls that take the keyboard, in reading order.
    std::vector<QWidget*> tabOrder() const;

signals:
    void spanChosen(DrawBoard::Span span);

private:
    void nameControls();

    DrawBoardView* m_board;
    QLabel* m_spanHeading;
    std::array<QPushButton*, 3> m_spanChoices{};
    QLabel* m_counted;
    QLabel* m_mostHeading;
    QLabel* m_most;
    QLabel* m_leastHeading;
    QLabel* m_least;
    QLabel* m_shades;
    QLabel* m_truth;
};
