#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// The frame of a chart in the screens' look, for a widget that paints its own figures: a black
// ground, a legend across the top, a value axis up the left with round ticks and faint lines across,
// an axis along the bottom with a caption under each category (or round ticks over a range of
// values), and the two axes' titles; the captions yellow in the screen's font. Values are whole
// numbers at the ticks (games, credits, game numbers); the figures themselves may fall between.
//
//   ChartFrame frame;
//   frame.setCategories({"0", "1", "2"});
//   frame.setValues(0, highest);
//   frame.setTitles("Hits", "Games");
//   frame.setLegend({{"Your games", ChartFrame::seriesColor(0)}});
//   frame.layout(rect(), ScreenFont::font(7.8, true));   // on every resize
//   frame.paint(painter);                                  // in paintEvent, then the figures:
//   painter.fillRect(QRectF(QPointF(left, frame.valueY(v)), QPointF(right, frame.valueY(0))), ...);
class ChartFrame
{
public:
    enum class Mark { Bar, Line, Dot };
    struct LegendEntry
    {
        QString name;
        QColor color;
        Mark mark = Mark::Bar;
    };

    // The colours of a chart's series, in order, each plain to see on black; they repeat after four.
    static QColor seriesColor(int index);

    // Round ticks from at most low to at least high: steps of 1, 2 or 5 times a power of ten, never
    // below 1, at most max(most, 2) steps from the first tick to the last.
    static QList<qint64> roundTicks(double low, double high, int most);

    // The bottom axis: a slot for each category with its caption under it ...
    void setCategories(const QStringList& captions);
    // ... or the values from first to last, widened to round ticks.
    void setRange(double first, double last);
    // The value axis: from low to high, widened to round ticks with 0 among them.
    void setValues(double low, double high);
    void setTitles(const QString& bottom, const QString& left);
    void setLegend(const QList<LegendEntry>& entries);

    // Places it all within area, its text in font; again after any change above or of the area.
    void layout(const QRect& area, const QFont& font);
    // The ground, legend, lines, ticks and captions; the figures are the caller's to paint after.
    void paint(QPainter& painter) const;

    // Where the figures go: inside the axes.
    QRectF plotArea() const { return m_plot; }
    // The height of a value on the value axis.
    double valueY(double value) const;
    // The band of a category, the whole height of the plot area.
    QRectF slot(int category) const;
    // The place across of a value of the range.
    double rangeX(double value) const;
    // The value axis' ticks, lowest first, as laid out.
    const QList<qint64>& valueTicks() const { return m_valueTicks; }

private:
    QRectF legendSwatch(int entry) const;

    QStringList m_categories;
    double m_rangeFirst = 0, m_rangeLast = 1;
    double m_low = 0, m_high = 1;
    QString m_bottomTitle, m_leftTitle;
    QList<LegendEntry> m_legend;

    QRect m_area;
    QFont m_font;
    QRectF m_plot;
    QList<qint64> m_valueTicks;
    QList<qint64> m_rangeTicks;
    QList<QPointF> m_legendPlaces;  // the top left of each entry's swatch
    double m_line = 0;              // the height of a line of text
    double m_tick = 0;              // the length of a tick mark
};
