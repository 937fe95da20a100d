// Writes every built-in picture and the hand cursor to one PNG, magnified, for looking them over:
//   picture_sheet out.png [scale] [devicePixelRatio]
#include "resources/Cursors.h"
#include "resources/Pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString out = args.value(1, QStringLiteral("pictures.png"));
    const int scale = args.value(2, QStringLiteral("3")).toInt();
    const qreal dpr = args.value(3, QStringLiteral("1")).toDouble();

    QList<QStringList> rows;
    for (int first : {1, 41, 101, 141}) {
        QStringList row;
        for (int n = first; n < first + 40; ++n)
            row << QString::number(n);
        for (int start = 0; start < 40; start += 20)
            rows << row.mid(start, 20);
    }
    rows << QStringList{"200",   "HIT",    "WILD1", "WILD2", "UP",     "UP2",     "DOWN",
                        "DOWN2", "MIDDLE", "HELP",  "HELP2", "RECALL", "RECALL2", "ICON"};
    rows << QStringList{"EX1", "ST1", "NE1", "ED1", "AU1", "PL1"};
    rows << QStringList{"EX2", "ST2", "NE2", "ED2", "AU2", "PL2"};
    rows << QStringList{"CLASSIC", "CLASSICBOT", "WILD", "WILDBOT"};
    rows << QStringList{"SPEAKER", "SPEAKER2", "MUTED", "MUTED2"};

    const int gap = 4;
    int width = 0, height = 0;
    for (const QStringList& row : rows) {
        int w = 0, h = 0;
        for (const QString& id : row) {
            w += Pictures::size(id).width() + gap;
            h = qMax(h, Pictures::size(id).height());
        }
        width = qMax(width, w);
        height += h + gap;
    }
    height += 40;
    QImage sheet(width * scale, height * scale, QImage::Format_RGB32);
    sheet.fill(QColor(0, 110, 110));
    QPainter painter(&sheet);
    painter.scale(scale, scale);
    int y = 0;
    for (const QStringList& row : rows) {
        int x = 0, h = 0;
        for (const QString& id : row) {
            painter.drawPixmap(QRect(QPoint(x, y), Pictures::size(id)), Pictures::pixmap(id, dpr));
            x += Pictures::size(id).width() + gap;
            h = qMax(h, Pictures::size(id).height());
        }
        y += h + gap;
    }
    const QCursor hand = Cursors::hand();
    painter.fillRect(QRect(0, y, 36, 36), Qt::gray);
    painter.drawPixmap(2, y + 2, hand.pixmap());
    painter.fillRect(QRect(2 + hand.hotSpot().x(), y + 2 + hand.hotSpot().y(), 1, 1), Qt::red);
    painter.end();
    return sheet.save(out) ? 0 : 1;
}
