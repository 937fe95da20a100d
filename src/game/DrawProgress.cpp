#include "DrawProgress.h"

#include "SeriesProgress.h"

#include "widgets/ProgressBox.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
const QColor PureBlue(0, 0, 255);
}

void drawProgress(ProgressBox& box, qint64 n, qint64 total, const QString& text)
{
    box.clear();
    QImage& canvas = box.canvas();

    const bool bar = SeriesProgress::progressPercent(n, total) > 0;
    QFont font = box.font();
    if (bar)
        font.setBold(true);
    // Hard-edged text, so every pixel of it is either the pen's colour or, under the bar, white.
    font.setStyleStrategy(QFont::NoAntialias);
    const QColor colour = bar ? PureBlue : box.foreground();

    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(colour);
    const QFontMetrics metrics(font);
    const int x = (canvas.width() - metrics.horizontalAdvance(text)) / 2;
    const int y = (canvas.height() - metrics.height()) / 2;
    painter.drawText(QPoint(x, y + metrics.ascent()), text);

    if (bar) {
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.fillRect(0, 0, SeriesProgress::barPixels(n, total, canvas.width()), canvas.height(), colour);
    }
    painter.end();
    box.repaint();
}
