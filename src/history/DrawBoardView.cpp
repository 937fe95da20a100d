/*
 * Paints the card's numbers as a grid of ten columns and eight rows, coloured by how often each
 * was drawn. setBoard keeps a copy of the counts, rebuilds the accessible description and asks for
 * a repaint. Painting takes each number's place from cell() and its colour from shade(), which
 * work from the current size and board and store nothing.
 */
#include "DrawBoardView.h"

#include "system/CardNumbers.h"
#include "system/ScreenFont.h"
#include "widgets/Palette.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

namespace Text {
QString name() { return QCoreApplication::translate("DrawBoardView", "Board of the draws"); }
// "17: 34 times"
QString count(int n, int times)
{
    return times == 1 ? QCoreApplication::translate("DrawBoardView", "%1: once").arg(n)
                      : QCoreApplication::translate("DrawBoardView", "%1: %2 times").arg(n).arg(times);
}
QString next(const QString& first, const QString& then) { return QStringLiteral("%1; %2").arg(first, then); }
}  // namespace Text

// The ramp of the shades, from the least drawn to the most: the card's dark blue, red, yellow.
const QColor Least(0, 0, 150);
const QColor Middle(210, 0, 0);
const QColor Most(255, 224, 0);

// Mixes each channel linearly: t = 0 gives from, t = 1 gives to, and halfway between Least and
// Middle lies about (105, 0, 75).
QColor blend(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

}  // namespace

DrawBoardView::DrawBoardView(QWidget* parent)
    : FiguresView(parent, Text::name())
{
}

void DrawBoardView::setBoard(const DrawBoard& board)
{
    m_board = board;
    QString description;
    for (int n = 1; n <= CardNumbers; ++n) {
        const QString one = Text::count(n, m_board.drawn[std::size_t(n)]);
        // The first number starts the text, so no separator stands in front of it.
        description = n == 1 ? one : Text::next(description, one);
    }
    setAccessibleDescription(description);
    update();
}

QRectF DrawBoardView::cell(int n) const
{
    // One pixel stays free along each edge, hence the 2 taken off here and the 1 added below.
    // Number 37 falls in row 3, column 6, both counted from 0.
    const double across = (width() - 2) / 10.0;
    const double down = (height() - 2) / 8.0;
    const int row = (n - 1) / 10;
    const int column = (n - 1) % 10;
    return QRectF(1 + column * across, 1 + row * down, across, down);
}

QColor DrawBoardView::shade(int n) const
{
    // Over the counts' own range, so that the few more or fewer draws of a number stand out; the
    // screen says what the two ends stand for.
    const int times = m_board.drawn[std::size_t(n)];
    // With counts from 10 to 30, a number drawn 15 times gets t = 0.25, halfway from dark blue to
    // red. When all counts are equal the range is 0, and each number gets dark blue instead of a
    // division by zero.
    const int range = m_board.highest - m_board.lowest;
    const double t = range > 0 ? double(times - m_board.lowest) / range : 0.0;
    // Each half of the ramp is stretched to 0 to 1, so t = 0.75 lies halfway between red and
    // yellow.
    return t < 0.5 ? blend(Least, Middle, t * 2) : blend(Middle, Most, t * 2 - 1);
}

void DrawBoardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QFont numberFont = ScreenFont::font(10.2, true);
    const QFont countFont = ScreenFont::font(7.8, true);
    for (int n = 1; n <= CardNumbers; ++n) {
        // The inset lets the black background show as lines between the faces.
        const QRectF place = cell(n).adjusted(1, 1, -1, -1);
        const QColor face = shade(n);
        painter.fillRect(place, face);
        // Dark letters on the bright faces, white on the dark ones.
        painter.setPen(face.lightnessF() > 0.45 ? Qt::black : Qt::white);
        // The number sits at the bottom of the upper 58 percent and the count at the top of the
        // rest, so the two stay together at any cell height.
        const QRectF top(place.left(), place.top(), place.width(), place.height() * 0.58);
        const QRectF bottom(place.left(), top.bottom(), place.width(), place.height() - top.height());
        painter.setFont(numberFont);
        painter.drawText(top, Qt::AlignHCenter | Qt::AlignBottom, QString::number(n));
        painter.setFont(countFont);
        painter.drawText(bottom, Qt::AlignHCenter | Qt::AlignTop, QString::number(m_board.drawn[std::size_t(n)]));
    }
    paintFocusFrame(painter);
}
