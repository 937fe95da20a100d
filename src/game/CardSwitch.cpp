#include "CardSwitch.h"

#include "system/ScreenFont.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CardSwitch::CardSwitch(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QColor CardSwitch::colour(int card)
{
    // Greys of about 60, 215, 104 and 167: each card apart from the others in grey as in colour.
    static const std::array<QColor, Cards> colours = {QColor(176, 0, 0), QColor(255, 255, 0), QColor(0, 208, 0),
                                                      QColor(0, 255, 255)};
    return colours[std::size_t(qBound(0, card, Cards - 1))];
}

void CardSwitch::setMarked(int card)
{
    if (card < 0 || card >= Cards || card == m_marked)
        return;
    m_marked = card;
    update();
}

void CardSwitch::setPlaying(unsigned cards)
{
    if (cards == m_playing)
        return;
    m_playing = cards;
    update();
}

QRect CardSwitch::cardRect(int card) const
{
    const int width = this->width() / Cards;
    return {card * width, 0, width, height()};
}

void CardSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int card = 0; card < Cards; ++card) {
        const QRect place = cardRect(card).adjusted(1, 1, -1, -1);
        const bool marked = card == m_marked;
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(colour(card));
        painter.drawRect(marked ? place : place.adjusted(2, 2, -2, -2));
        if (marked) {
            // Raised: a white edge above and to the left, and a second black frame inside.
            painter.setPen(QPen(Qt::white, 1));
            painter.drawLine(place.topLeft() + QPoint(1, 1), place.topRight() + QPoint(-1, 1));
            painter.drawLine(place.topLeft() + QPoint(1, 1), place.bottomLeft() + QPoint(1, -1));
        }
        QFont font = ScreenFont::font(marked ? 10.2 : 9);
        font.setBold((m_playing >> card) & 1u);
        painter.setFont(font);
        painter.setPen(card == 0 ? Qt::white : Qt::black);
        painter.drawText(place, Qt::AlignCenter, QString::number(card + 1));
    }
    if (hasFocus()) {
        // As the picture controls wear it: black outside, white inside.
        const QRectF whole = QRectF(cardRect(m_marked));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(whole.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(whole.adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void CardSwitch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    for (int card = 0; card < Cards; ++card) {
        if (cardRect(card).contains(event->position().toPoint())) {
            emit chosen(card);
            return;
        }
    }
}

void CardSwitch::keyPressEvent(QKeyEvent* event)
{
    int card = -1;
    const int key = event->key();
    if (key >= Qt::Key_1 && key < Qt::Key_1 + Cards)
        card = key - Qt::Key_1;
    else if (key == Qt::Key_Left || key == Qt::Key_Up)
        card = qMax(0, m_marked - 1);
    else if (key == Qt::Key_Right || key == Qt::Key_Down)
        card = qMin(Cards - 1, m_marked + 1);
    else if (key == Qt::Key_Home)
        card = 0;
    else if (key == Qt::Key_End)
        card = Cards - 1;
    if (card < 0)
        return QWidget::keyPressEvent(event);
    emit chosen(card);
}

void CardSwitch::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void CardSwitch::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
