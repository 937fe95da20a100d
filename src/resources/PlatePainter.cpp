#include "PlatePainter.h"

#include "PicturePainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace PlatePainter {

namespace {

const QColor Light(255, 255, 214);
const QColor Dark(150, 108, 0);

// The face of the plate: a warm yellow, a touch brighter at the top; returns the face's rect.
QRectF plate(QPainter& painter, QSize size, Look look)
{
    const QRectF whole(0, 0, size.width(), size.height());
    const qreal width = std::clamp(std::min(size.width(), size.height()) / 12.0, 2.0, 5.0);
    const QRectF face = whole.adjusted(width, width, -width, -width);
    const bool pressed = look == Look::Pressed;
    QLinearGradient shade(face.topLeft(), face.bottomLeft());
    shade.setColorAt(0.0, pressed ? QColor(240, 210, 0) : QColor(255, 246, 120));
    shade.setColorAt(0.45, pressed ? QColor(250, 224, 0) : QColor(255, 232, 0));
    shade.setColorAt(1.0, pressed ? QColor(255, 236, 40) : QColor(236, 196, 0));
    painter.fillRect(face, shade);
    PicturePainter::bevel(painter, whole, width, {Light, Dark, QColor(70, 46, 0)}, pressed);
    return face;
}

// Lettering centred on face. Raised, it casts a shadow; pressed, it sinks by half the shadow's depth,
// as if pushed into the plate.
void letters(QPainter& painter, const QRectF& face, const QString& text, QColor colour, Look look,
             const QStringList& sizedLike)
{
    const bool raised = look == Look::Raised;
    const QSizeF box(face.width() * 0.9 - 3.0, face.height() * 0.6);
    // A row's words include the plate's own: its letters need no fitting of their own.
    QFont font = PicturePainter::fittedFont(sizedLike.isEmpty() ? text : sizedLike.first(), box, int(face.height()));
    for (qsizetype i = 1; i < sizedLike.size(); ++i) {
        const QFont fitted = PicturePainter::fittedFont(sizedLike[i], box, int(face.height()));
        if (fitted.pixelSize() < font.pixelSize())
            font = fitted;
    }
    // The shadow grows with the letters: a tenth of their size, in half pixels.
    const qreal shadowOffset = std::max(1.5, std::round(font.pixelSize() / 5.0) / 2.0);
    const qreal shift = shadowOffset / 2 * (raised ? -1.0 : 1.0);
    PicturePainter::letter(painter, face.center() + QPointF(shift, shift), text, font, colour, raised ? Dark : QColor(),
                           shadowOffset);
}

}  // namespace

void lettered(QPainter& painter, QSize size, const QString& text, QColor textColour, Look look,
              const QStringList& sizedLike)
{
    letters(painter, plate(painter, size, look), text, textColour, look, sizedLike);
}

void plaque(QPainter& painter, QSize size, const QString& text, Look look, const QStringList& sizedLike)
{
    const QRectF face = plate(painter, size, look);
    // An etched groove framing the lettering: a dark line with a light one below and right of it.
    const QRectF groove = face.adjusted(4.5, 4.5, -5.5, -5.5);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Light, 1.0));
    painter.drawRect(groove.translated(1, 1));
    painter.setPen(QPen(Dark, 1.0));
    painter.drawRect(groove);
    painter.restore();
    letters(painter, groove, text, Qt::black, look, sizedLike);
}

void arrowSquare(QPainter& painter, QSize size, Arrow arrow, QColor arrowColour, Look look)
{
    const QRectF face = plate(painter, size, look);
    if (arrow == Arrow::None)
        return;
    const qreal sink = look == Look::Pressed ? 1.0 : 0.0;
    const QPointF c = face.center() + QPointF(sink, sink);
    const qreal half = face.width() * 0.34;
    const qreal rise = face.height() * 0.26 * (arrow == Arrow::Up ? -1.0 : 1.0);
    const QPolygonF head({c + QPointF(0, rise), c + QPointF(half, -rise * 0.85), c + QPointF(-half, -rise * 0.85)});
    painter.save();
    painter.setPen(QPen(arrowColour.darker(160), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(arrowColour);
    painter.drawPolygon(head);
    painter.restore();
}

void speakerSquare(QPainter& painter, QSize size, bool muted, Look look)
{
    const QRectF face = plate(painter, size, look);
    const qreal sink = look == Look::Pressed ? 1.0 : 0.0;
    const qreal u = face.width() / 10.0;
    const QPointF o = face.topLeft() + QPointF(sink, sink);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The box and the cone.
    painter.drawPolygon(
        QPolygonF({o + QPointF(1.5 * u, 3.8 * u), o + QPointF(3.2 * u, 3.8 * u), o + QPointF(5.4 * u, 1.8 * u),
                   o + QPointF(5.4 * u, 8.2 * u), o + QPointF(3.2 * u, 6.2 * u), o + QPointF(1.5 * u, 6.2 * u)}));
    painter.setBrush(Qt::NoBrush);
    if (muted) {
        painter.setPen(QPen(QColor(200, 0, 0), 1.3 * u, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(o + QPointF(6.4 * u, 3.4 * u), o + QPointF(8.8 * u, 6.6 * u));
        painter.drawLine(o + QPointF(8.8 * u, 3.4 * u), o + QPointF(6.4 * u, 6.6 * u));
    } else {
        painter.setPen(QPen(Qt::black, 0.9 * u, Qt::SolidLine, Qt::RoundCap));
        const QPointF centre = o + QPointF(5.4 * u, 5.0 * u);
        for (qreal r : {1.6 * u, 3.0 * u})
            painter.drawArc(QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)), -45 * 16, 90 * 16);
    }
    painter.restore();
}

}  // namespace PlatePainter
