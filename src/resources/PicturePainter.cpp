#include "PicturePainter.h"

#include "system/ScreenFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace PicturePainter {

QImage canvas(QSize size, qreal devicePixelRatio)
{
    const QSize device(qRound(size.width() * devicePixelRatio), qRound(size.height() * devicePixelRatio));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

void bevel(QPainter& painter, const QRectF& rect, qreal width, const BevelColours& colours, bool sunken)
{
    const QRectF inner = rect.adjusted(width, width, -width, -width);
    const QPolygonF topLeft({rect.topLeft(), rect.topRight(), inner.topRight(), inner.topLeft(),
                             inner.bottomLeft(), rect.bottomLeft()});
    const QPolygonF bottomRight({rect.bottomRight(), rect.bottomLeft(), inner.bottomLeft(),
                                 inner.bottomRight(), inner.topRight(), rect.topRight()});
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(sunken ? colours.dark : colours.light);
    painter.drawPolygon(topLeft);
    painter.setBrush(sunken ? colours.light : colours.dark);
    painter.drawPolygon(bottomRight);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours.outline, 1.0));
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

QFont fittedFont(const QString& text, QSizeF box, int maxPixels)
{
    static const bool substituted = (ScreenFont::installSubstitution(), true);
    Q_UNUSED(substituted);
    QFont font(QString::fromLatin1(ScreenFont::Family));
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    // The largest size from 7 up to maxPixels whose ink fits; ink grows with the size, so halve.
    auto fits = [&](int pixels) {
        font.setPixelSize(pixels);
        const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
        return ink.width() <= box.width() && ink.height() <= box.height();
    };
    int low = 7;
    int high = maxPixels;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    font.setPixelSize(low);
    return font;
}

void letter(QPainter& painter, QPointF centre, const QString& text, const QFont& font, QColor colour,
            QColor shadow, qreal shadowOffset)
{
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    // Whole pixels keep the strokes crisp.
    const QPointF origin(std::round(centre.x() - ink.center().x()), std::round(centre.y() - ink.center().y()));
    painter.save();
    painter.setFont(font);
    if (shadow.isValid()) {
        painter.setPen(shadow);
        painter.drawText(origin + QPointF(shadowOffset, shadowOffset), text);
    }
    painter.setPen(colour);
    painter.drawText(origin, text);
    painter.restore();
}

} // namespace PicturePainter
