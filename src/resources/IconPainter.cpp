#include "IconPainter.h"

#include "PicturePainter.h"

#include <QPainter>
#include <QRadialGradient>

namespace IconPainter {

void icon(QPainter& painter)
{
    const QPointF centre(32, 32);
    const qreal radius = 30.0;

    QRadialGradient ball(centre - QPointF(10, 11), radius * 1.55, centre - QPointF(12, 13));
    ball.setColorAt(0.0, QColor(150, 190, 255));
    ball.setColorAt(0.35, QColor(30, 80, 240));
    ball.setColorAt(1.0, QColor(0, 0, 110));
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 60), 1.5));
    painter.setBrush(ball);
    painter.drawEllipse(centre, radius, radius);

    // A gloss on the upper left, where the light falls.
    QRadialGradient gloss(QPointF(20, 15), 12);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 200));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(QPointF(20, 15), 12, 8);

    const qreal discRadius = 17.0;
    QRadialGradient disc(centre - QPointF(5, 5), discRadius * 1.6);
    disc.setColorAt(0.0, QColor(255, 250, 170));
    disc.setColorAt(0.6, QColor(255, 228, 0));
    disc.setColorAt(1.0, QColor(210, 160, 0));
    painter.setPen(QPen(QColor(110, 80, 0), 1.0));
    painter.setBrush(disc);
    painter.drawEllipse(centre, discRadius, discRadius);
    painter.restore();

    const QFont font = PicturePainter::fittedFont(QStringLiteral("80"), QSizeF(24, 18), 22);
    PicturePainter::letter(painter, centre, QStringLiteral("80"), font, QColor(0, 0, 160));
}

}  // namespace IconPainter
