#pragma once

#include "RecallCard.h"

#include <QWidget>

// One ball of a kept game in its place in the order drawn, its number always showing: a ball that
// drew no pick on the card's red tile of a drawn number; a hit on the white disc of the card's HIT
// picture, and the wild ball on the yellow disc of its Wild picture, each with the ball's number in
// place of the word. The wild ball's disc wears a blue ring, so that it stands apart from a hit in
// grey too. A picture of what was, not a control: the keyboard and the mouse pass it by.
class DrawnBall : public QWidget
{
    Q_OBJECT
public:
    explicit DrawnBall(QWidget* parent = nullptr);

    void setBall(int number, RecallCard::BallMark mark);
    int number() const { return m_number; }
    RecallCard::BallMark mark() const { return m_mark; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_number = 0;
    RecallCard::BallMark m_mark = RecallCard::BallMark::Drawn;
};
