#include "ChartFrame.h"

#include "Palette.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QColor Ground(Qt::black);
const QColor GridLine(64, 64, 64);

QString tickText(qint64 value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

double finiteOr(double value, double otherwise) { return std::isfinite(value) ? value : otherwise; }

}  // namespace

QColor ChartFrame::seriesColor(int index)
{
    static const std::array<QColor, 4> colors = {Palette::LightGrey, Palette::Green, QColor(255, 140, 0),
                                                 QColor(0, 170, 255)};
    return colors[size_t(std::max(index, 0)) % colors.size()];
}

QList<qint64> ChartFrame::roundTicks(double low, double high, int most)
{
    // Within what a tick's whole number holds, with room for the step past the highest.
    constexpr double Widest = 4e18;
    low = std::clamp(finiteOr(low, 0.0), -Widest, Widest);
    high = std::clamp(finiteOr(high, 0.0), -Widest, Widest);
    if (high < low)
        std::swap(low, high);
    if (std::ceil(high) - std::floor(low) < 1)
        high = low + 1;
    // Two steps reach any range that holds 0 inside it.
    most = std::max(most, 2);
    double step = 1;
    for (int i = 0; std::ceil(high / step) - std::floor(low / step) > most; ++i)
        step *= (i % 3 == 1) ? 2.5 : 2.0;  // 1, 2, 5, 10, 20, 50, ...
    QList<qint64> ticks;
    for (double t = std::floor(low / step); t <= std::ceil(high / step); t += 1)
        ticks.append(qint64(std::llround(t * step)));
    return ticks;
}

void ChartFrame::setCategories(const QStringList& captions) { m_categories = captions; }

void ChartFrame::setRange(double first, double last)
{
    m_categories.clear();
    m_rangeFirst = first;
    m_rangeLast = last;
}

void ChartFrame::setValues(double low, double high)
{
    m_low = low;
    m_high = high;
}

void ChartFrame::setTitles(const QString& bottom, const QString& left)
{
    m_bottomTitle = bottom;
    m_leftTitle = left;
}

void ChartFrame::setLegend(const QList<LegendEntry>& entries) { m_legend = entries; }

void ChartFrame::layout(const QRect& area, const QFont& font)
{
    m_area = area;
    m_font = font;
    const QFontMetricsF metrics(font);
    m_line = metrics.height();
    m_tick = std::round(m_line / 3);
    const double gap = std::round(m_line / 2);

    // The legend's entries flow across the top, onto another row where one would not fit.
    m_legendPlaces.clear();
    const double swatch = m_line;
    double x = area.left() + gap, y = area.top() + gap;
    for (const LegendEntry& entry : m_legend) {
        const double width = swatch + gap / 2 + metrics.horizontalAdvance(entry.name);
        if (x > area.left() + gap && x + width > area.right() - gap) {
            x = area.left() + gap;
            y += m_line;
        }
        m_legendPlaces.append(QPointF(x, y));
        x += width + 2 * gap;
    }
    double top = m_legend.isEmpty() ? area.top() + gap : y + m_line + gap;
    if (!m_leftTitle.isEmpty())
        top += m_line;
    top += m_line / 2;                                          // room for the top tick's caption
    double bottom = area.bottom() + 1 - gap - m_line - m_tick;  // the captions under the axis
    if (!m_bottomTitle.isEmpty())
        bottom -= m_line;

    // As many value ticks as leave two lines of text between them.
    const int most = std::max(1, int((bottom - top) / (2 * m_line)));
    m_valueTicks = roundTicks(std::min(m_low, 0.0), std::max(m_high, 0.0), most);
    double captions = 0;
    for (qint64 tick : m_valueTicks)
        captions = std::max(captions, metrics.horizontalAdvance(tickText(tick)));
    const double left = area.left() + gap + captions + m_tick + gap / 2;
    // A range's last tick is captioned under the plot's right edge: room for half of it.
    const double widest = m_categories.isEmpty() ? std::max(metrics.horizontalAdvance(tickText(qint64(m_rangeFirst))),
                                                            metrics.horizontalAdvance(tickText(qint64(m_rangeLast))))
                                                       + metrics.horizontalAdvance(QStringLiteral("0"))
                                                 : 0.0;
    const double right = area.right() + 1 - std::max(gap, std::ceil(widest / 2));
    m_plot = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));

    m_rangeTicks.clear();
    if (m_categories.isEmpty()) {
        const int across = std::max(1, int(m_plot.width() / (widest + 2 * m_line)));
        m_rangeTicks = roundTicks(m_rangeFirst, m_rangeLast, across);
    }
}

double ChartFrame::valueY(double value) const
{
    const double low = double(m_valueTicks.value(0, 0));
    const double high = double(m_valueTicks.value(m_valueTicks.size() - 1, 1));
    return m_plot.bottom() - (value - low) / (high - low) * m_plot.height();
}

QRectF ChartFrame::slot(int category) const
{
    const double width = m_plot.width() / double(std::max<qsizetype>(m_categories.size(), 1));
    return QRectF(m_plot.left() + width * category, m_plot.top(), width, m_plot.height());
}

double ChartFrame::rangeX(double value) const
{
    const double first = double(m_rangeTicks.value(0, 0));
    const double last = double(m_rangeTicks.value(m_rangeTicks.size() - 1, 1));
    return m_plot.left() + (value - first) / (last - first) * m_plot.width();
}

QRectF ChartFrame::legendSwatch(int entry) const
{
    const double inset = std::round(m_line / 5);
    return QRectF(m_legendPlaces[entry], QSizeF(m_line, m_line)).adjusted(inset, inset, -inset, -inset);
}

void ChartFrame::paint(QPainter& painter) const
{
    painter.save();
    painter.fillRect(m_area, Ground);
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font);
    const double gap = std::round(m_line / 2);

    for (int i = 0; i < m_legend.size(); ++i) {
        const LegendEntry& entry = m_legend[i];
        const QRectF swatch = legendSwatch(i);
        switch (entry.mark) {
        case Mark::Bar:
            painter.fillRect(swatch, entry.color);
            break;
        case Mark::Line:
            painter.setPen(QPen(entry.color, std::max(2.0, m_line / 8)));
            painter.drawLine(QPointF(swatch.left(), swatch.center().y()), QPointF(swatch.right(), swatch.center().y()));
            break;
        case Mark::Dot:
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.color);
            painter.drawEllipse(swatch.center(), swatch.width() / 3, swatch.height() / 3);
            break;
        }
        painter.setPen(Palette::Yellow);
        painter.drawText(QRectF(m_legendPlaces[i].x() + m_line + gap / 2, m_legendPlaces[i].y(),
                                metrics.horizontalAdvance(entry.name) + 1, m_line),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.name);
    }

    // The lines across at the value ticks, then the axes over them.
    for (qint64 tick : m_valueTicks) {
        const double y = std::round(valueY(double(tick))) + 0.5;
        painter.setPen(tick == 0 ? Palette::Grey : GridLine);
        painter.drawLine(QPointF(m_plot.left(), y), QPointF(m_plot.right(), y));
        painter.setPen(Palette::Grey);
        painter.drawLine(QPointF(m_plot.left() - m_tick, y), QPointF(m_plot.left(), y));
        painter.setPen(Palette::Yellow);
        const double captionRight = m_plot.left() - m_tick - gap / 2;
        painter.drawText(QRectF(m_area.left(), y - m_line / 2, captionRight - m_area.left(), m_line),
                         Qt::AlignRight | Qt::AlignVCenter, tickText(tick));
    }
    painter.setPen(Palette::Grey);
    painter.drawLine(QPointF(m_plot.left() + 0.5, m_plot.top()), QPointF(m_plot.left() + 0.5, m_plot.bottom()));
    const double axis = std::round(valueY(0)) + 0.5;
    painter.drawLine(QPointF(m_plot.left(), axis), QPointF(m_plot.right(), axis));

    const double under = m_plot.bottom() + m_tick;
    painter.setPen(Palette::Yellow);
    for (int i = 0; i < m_categories.size(); ++i) {
        const QRectF band = slot(i);
        painter.drawText(QRectF(band.left(), under, band.width(), m_line), Qt::AlignHCenter | Qt::AlignTop,
                         m_categories[i]);
    }
    for (qint64 tick : m_rangeTicks) {
        const double x = std::round(rangeX(double(tick))) + 0.5;
        painter.setPen(Palette::Grey);
        painter.drawLine(QPointF(x, m_plot.bottom()), QPointF(x, under));
        painter.setPen(Palette::Yellow);
        painter.drawText(QRectF(x - m_line * 3, under, m_line * 6, m_line), Qt::AlignHCenter | Qt::AlignTop,
                         tickText(tick));
    }

    if (!m_leftTitle.isEmpty())
        painter.drawText(QRectF(m_area.left() + gap, m_plot.top() - m_line / 2 - m_line, m_area.width(), m_line),
                         Qt::AlignLeft | Qt::AlignVCenter, m_leftTitle);
    if (!m_bottomTitle.isEmpty())
        painter.drawText(QRectF(m_plot.left(), under + m_line, m_plot.width(), m_line), Qt::AlignHCenter | Qt::AlignTop,
                         m_bottomTitle);
    painter.restore();
}
