#include "Cursors.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <optional>

namespace Cursors {

namespace {

// The hand pixel by pixel: '#' outline, '.' white, blank see-through. A cursor this small stays
// crisp only on whole pixels, so it is laid out on the grid rather than drawn with curves.
const char* const Hand[] = {
    "      ##",
    "     #..#",
    "    #....#",
    "    #....#",
    "    #....#",
    "    #....#",
    "    #....#",
    "    #....#####",
    "    #....#....#####",
    "    #....#....#....#",
    "    #....#....#....####",
    "    #....#....#....#...#",
    "    #....#....#....#...#",
    " ## #....#....#....#...#",
    "#..##....#....#....#...#",
    "#...#..................#",
    "#......................#",
    " #.....................#",
    " #.....................#",
    "  #....................#",
    "  #...................#",
    "   #..................#",
    "    #................#",
    "     #...............#",
    "     #..............#",
    "      #.............#",
    "      ###############",
};

QPixmap paintHand()
{
    QImage picture(32, 32, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    int y = 0;
    for (const char* row : Hand) {
        for (int x = 0; row[x] != '\0'; ++x) {
            if (row[x] == '#')
                painter.fillRect(x, y, 1, 1, Qt::black);
            else if (row[x] == '.')
                painter.fillRect(x, y, 1, 1, Qt::white);
        }
        ++y;
    }
    painter.end();
    return QPixmap::fromImage(picture);
}

}  // namespace

QCursor hand()
{
    static std::optional<QCursor> cursor;
    if (!cursor) {
        // The tip of the index finger points.
        cursor = QCursor(paintHand(), 6, 0);
        // The cursor's pixmap goes with the application, before the toolkit is torn down.
        qAddPostRoutine([] { cursor.reset(); });
    }
    return *cursor;
}

}  // namespace Cursors
