#include "TilePainter.h"

#include "PicturePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace TilePainter {

namespace {

constexpr qreal BevelWidth = 3.0;

const QRectF Whole(0, 0, Size.width(), Size.height());
const QRectF Inside = Whole.adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);

// Every tile wears the same grey frame, so the card reads as one grid.
void tile(QPainter& painter, QColor top, QColor bottom)
{
    QLinearGradient shade(Inside.topLeft(), Inside.bottomRight());
    shade.setColorAt(0.0, top);
    shade.setColorAt(1.0, bottom);
    painter.fillRect(Inside, shade);
    PicturePainter::bevel(painter, Whole, BevelWidth,
                          {QColor(228, 228, 228), QColor(104, 104, 104), QColor(48, 48, 48)});
}

void redTile(QPainter& painter) { tile(painter, QColor(240, 40, 40), QColor(168, 0, 0)); }

}  // namespace

void number(QPainter& painter, int number, Face face)
{
    if (face == Face::Blue)
        tile(painter, QColor(40, 90, 255), QColor(0, 0, 176));
    else
        redTile(painter);
    const QString text = QString::number(number);
    const QFont font = PicturePainter::fittedFont(text, QSizeF(27, 20), 24);
    const QColor shadow = face == Face::Blue ? QColor(0, 0, 80) : QColor(90, 0, 0);
    PicturePainter::letter(painter, Whole.center(), text, font, Qt::white, shadow, 1.0);
}

void pickMark(QPainter& painter)
{
    tile(painter, QColor(88, 88, 88), QColor(44, 44, 44));
    QPainterPath cross;
    const qreal a = 10.0, b = Size.width() - 10.0;
    cross.moveTo(a, a);
    cross.lineTo(b, b);
    cross.moveTo(b, a);
    cross.lineTo(a, b);
    painter.save();
    painter.translate(1.0, 1.0);
    painter.strokePath(cross, QPen(QColor(20, 20, 20), 7.0, Qt::SolidLine, Qt::RoundCap));
    painter.translate(-1.0, -1.0);
    painter.strokePath(cross, QPen(QColor(120, 90, 0), 7.0, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(cross, QPen(QColor(255, 230, 0), 5.0, Qt::SolidLine, Qt::RoundCap));
    painter.restore();
}

void disc(QPainter& painter, const QString& text, QColor discColour, QColor textColour)
{
    redTile(painter);
    const QPointF centre = Whole.center();
    const qreal radius = 16.0;
    QRadialGradient shine(centre - QPointF(5, 5), radius * 1.6);
    shine.setColorAt(0.0, discColour.lighter(115));
    shine.setColorAt(0.6, discColour);
    shine.setColorAt(1.0, discColour.darker(130));
    painter.save();
    painter.setPen(QPen(QColor(70, 0, 0), 1.0));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
    // A long word ("TREFFER", "ACIERTO") is lettered narrower rather than smaller, so that it
    // stays as legible on the disc as "HIT".
    constexpr int Legible = 10;
    constexpr int Narrowed = 65;
    QFont font = PicturePainter::fittedFont(text, QSizeF(27, 13), 16);
    if (font.pixelSize() < Legible)
        font = PicturePainter::fittedFont(text, QSizeF(27, 13), 16, Narrowed);
    PicturePainter::letter(painter, centre, text, font, textColour);
}

}  // namespace TilePainter
