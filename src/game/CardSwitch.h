#pragma once

#include <QColor>
#include <QWidget>

#include <array>

// The control beside the card that says which card of the ticket is being marked, 1 to 4, and
// switches it: a click on a card's number, or from the keyboard while it has the focus the keys
// 1 to 4, the arrow keys, Home and End. Each card's number stands on its colour, the colour that
// marks that card's numbers on the board; the card being marked is raised and framed.
class CardSwitch : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Cards = 4;

    explicit CardSwitch(QWidget* parent = nullptr);

    // The colour of card `card` (0..3), light and dark enough apart to tell them in grey too.
    static QColor colour(int card);

    void setMarked(int card);
    int marked() const { return m_marked; }
    // The cards that hold spots enough to play, one bit each: their numbers are bold.
    void setPlaying(unsigned cards);
    // The rectangle of card `card`'s number, for a click.
    QRect cardRect(int card) const;

signals:
    void chosen(int card);

protected:
    void paintEvent(class QPaintEvent* event) override;
    void mousePressEvent(class QMouseEvent* event) override;
    void keyPressEvent(class QKeyEvent* event) override;
    void focusInEvent(class QFocusEvent* event) override;
    void focusOutEvent(class QFocusEvent* event) override;

private:
    int m_marked = 0;
    unsigned m_playing = 0;
};
