#include "PicturePainter.h"

#include "system/ScreenFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <QList>

#include <algorithm>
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
    const QPolygonF topLeft(
        {rect.topLeft(), rect.topRight(), inner.topRight(), inner.topLeft(), inner.bottomLeft(), rect.bottomLeft()});
    const QPolygonF bottomRight({rect.bottomRight(), rect.bottomLeft(), inner.bottomLeft(), inner.bottomRight(),
                                 inner.topRight(), rect.topRight()});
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

QFont fittedFont(const QString& text, QSizeF box, int maxPixels, int stretch)
{
    static const bool substituted = (ScreenFont::installSubstitution(), true);
    Q_UNUSED(substituted);
    // Plates that stand together ask for the same lettering again and again.
    struct Fit
    {
        QString text;
        QSizeF box;
        int maxPixels;
        int stretch;
        int pixels;
    };
    static QList<Fit> fitted;
    QFont font(QString::fromLatin1(ScreenFont::Family));
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setStretch(stretch);
    for (const Fit& fit : std::as_const(fitted)) {
        if (fit.text == text && fit.box == box && fit.maxPixels == maxPixels && fit.stretch == stretch) {
            font.setPixelSize(fit.pixels);
            return font;
        }
    }

    // A size from 7 up to maxPixels whose ink fits, within a pixel of the largest that would. Ink
    // grows in proportion to the size but for the rounding of hinted strokes, so one measurement at
    // a size every fit shares gives the size; only when rounding spills over the box is a step down
    // taken. Each size measured is a font the toolkit loads, so no larger size is tried.
    constexpr int MeasuredPixels = 100;
    auto ink = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetricsF(font).tightBoundingRect(text);
    };
    const QRectF measured = ink(MeasuredPixels);
    const qreal scale = std::min(measured.width() > 0 ? box.width() / measured.width() : qreal(maxPixels),
                                 measured.height() > 0 ? box.height() / measured.height() : qreal(maxPixels));
    int pixels = std::clamp(int(std::floor(MeasuredPixels * scale)), 7, maxPixels);
    for (QRectF r = ink(pixels); pixels > 7 && (r.width() > box.width() || r.height() > box.height()); r = ink(pixels))
        --pixels;
    fitted.append({text, box, maxPixels, stretch, pixels});
    font.setPixelSize(pixels);
    return font;
}

void letter(QPainter& painter, QPointF centre, const QString& text, const QFont& font, QColor colour, QColor shadow,
            qreal shadowOffset)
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

}  // namespace PicturePainter
