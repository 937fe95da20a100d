#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// What every built-in picture is drawn with: a canvas at the screen's pixel density, bevels lit from
// the top left, and lettering in the screen font fitted to its box.
namespace PicturePainter {

// A transparent canvas of size x devicePixelRatio device pixels; paint it in logical pixels.
QImage canvas(QSize size, qreal devicePixelRatio);

struct BevelColours
{
    QColor light;
    QColor dark;
    QColor outline;
};

// A frame of the given width inside rect: light on the top and left edges, dark on the bottom and
// right (swapped when sunken, the pressed look), ringed by a thin outline.
void bevel(QPainter& painter, const QRectF& rect, qreal width, const BevelColours& colours, bool sunken = false);

// The screen font in bold at the largest pixel size, up to maxPixels, whose ink of text fits box;
// its letters narrowed to stretch percent of their width.
QFont fittedFont(const QString& text, QSizeF box, int maxPixels, int stretch = 100);

// Draws text with its ink centred on centre; a shadow, when its colour is valid, lies shadowOffset
// down and to the right beneath the letters.
void letter(QPainter& painter, QPointF centre, const QString& text, const QFont& font, QColor colour,
            QColor shadow = QColor(), qreal shadowOffset = 2.0);

}  // namespace PicturePainter
