#include "DrawnBall.h"

#include "resources/PicturePainter.h"
#include "resources/Pictures.h"
#include "resources/TilePainter.h"

#include <QPainter>

namespace {

// The wild ball's colours, as its picture paints them.
const QColor WildYellow(255, 230, 0);
const QColor WildBlue(0, 0, 224);

// The disc of the HIT and Wild pictures: its centre and radius on the 40-pixel tile.
const QPointF DiscCentre(TilePainter::Size.width() / 2.0, TilePainter::Size.height() / 2.0);
constexpr qreal DiscRadius = 16.0;
// The width of the wild ball's ring, inside the disc's edge; its number keeps within the ring.
constexpr qreal RingWidth = 3.0;

}  // namespace

DrawnBall::DrawnBall(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DrawnBall::setBall(int number, RecallCard::BallMark mark)
{
    if (number == m_number && mark == m_mark)
        return;
    m_number = number;
    m_mark = mark;
    update();
}

void DrawnBall::paintEvent(QPaintEvent*)
{
    if (m_number < 1)
        return;
    QPainter painter(this);
    if (m_mark == RecallCard::BallMark::Drawn) {
        painter.drawPixmap(0, 0, Pictures::pixmap(Pictures::number(m_number + 100), devicePixelRatioF()));
        return;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const bool wild = m_mark == RecallCard::BallMark::Wild;
    const QColor face = wild ? WildYellow : QColor(Qt::white);
    const QColor ink = wild ? WildBlue : QColor(Qt::black);
    // The picture's disc without its word.
    TilePainter::disc(painter, QString(), face, ink);
    qreal room = DiscRadius;
    if (wild) {
        painter.setPen(QPen(WildBlue, RingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(DiscCentre, DiscRadius - RingWidth / 2, DiscRadius - RingWidth / 2);
        room -= RingWidth;
    }
    const QString text = QString::number(m_number);
    // The widest box of ink a disc of that radius holds at the height of a number.
    const QFont font = PicturePainter::fittedFont(text, QSizeF(room * 1.5, room * 1.1), 20);
    PicturePainter::letter(painter, DiscCentre, text, font, ink);
}
