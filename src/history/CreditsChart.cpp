/*
 * Draws the credits after each game as a line over the game numbers, with dots on the games that
 * began with a loan. setSeries stores the points, sets the frame's ranges and lays it out, and
 * point() then maps a game to its place through that frame. A resize only repeats the layout, and
 * painting works from this prepared state.
 */
#include "CreditsChart.h"

#include "system/Numbers.h"
#include "system/ScreenFont.h"
#include "widgets/Palette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

namespace Text {
QString name() { return QCoreApplication::translate("CreditsChart", "Credits over the kept games"); }
QString gamesAxis() { return QCoreApplication::translate("CreditsChart", "Game"); }
QString creditsAxis() { return QCoreApplication::translate("CreditsChart", "Credits"); }
QString line() { return QCoreApplication::translate("CreditsChart", "Credits after each game"); }
QString loan() { return QCoreApplication::translate("CreditsChart", "A loan before the game"); }
QString course(qsizetype games, qint64 first, qint64 last, qint64 lowest, qint64 highest)
{
    // translate() takes the plural count as an int, so the qsizetype goes through pluralCount; the
    // text itself shows the full number through arg().
    const int form = Numbers::pluralCount(games);
    return QCoreApplication::translate("CreditsChart",
                                       "%1 games: %2 credits after the first, %3 after the last; lowest %4, highest %5",
                                       nullptr, form)
        .arg(games)
        .arg(first)
        .arg(last)
        .arg(lowest)
        .arg(highest);
}
QString loans(qsizetype count, qint64 credits)
{
    return count == 1 ? QCoreApplication::translate("CreditsChart", "1 loan, %1 credits").arg(credits)
                      : QCoreApplication::translate("CreditsChart", "%1 loans, %2 credits").arg(count).arg(credits);
}
QString then(const QString& first, const QString& next) { return QStringLiteral("%1. %2").arg(first, next); }
}  // namespace Text

constexpr double CaptionPoints = 7.8;
const QColor LineColor = Palette::Green;
const QColor LoanColor(255, 140, 0);

}  // namespace

CreditsChart::CreditsChart(QWidget* parent)
    : FiguresView(parent, Text::name())
{
    m_frame.setTitles(Text::gamesAxis(), Text::creditsAxis());
    m_frame.setLegend(
        {{Text::line(), LineColor, ChartFrame::Mark::Line}, {Text::loan(), LoanColor, ChartFrame::Mark::Dot}});
}

void CreditsChart::setSeries(const QList<CreditsPoint>& series)
{
    m_series = series;
    // Starting from 0 keeps zero on the value axis: credits from 40 to 90 give an axis from 0 to
    // 90. That is why the description looks up the true lowest and highest for itself.
    qint64 lowest = 0, highest = 0, borrowed = 0;
    qsizetype loans = 0;
    for (const CreditsPoint& point : m_series) {
        lowest = std::min(lowest, point.credits);
        highest = std::max(highest, point.credits);
        if (point.borrowed > 0) {
            ++loans;
            borrowed += point.borrowed;
        }
    }
    // Games count from 1 on the axis; an empty series gets the range 1 to 1 and not 1 to 0.
    m_frame.setRange(1, double(std::max<qsizetype>(m_series.size(), 1)));
    m_frame.setValues(double(lowest), double(highest));
    layOut();
    QString description;
    // front(), back() and the iterators of minmax_element may only be used when there is a point.
    if (!m_series.isEmpty()) {
        const auto [low, high] = std::minmax_element(
            m_series.begin(), m_series.end(),
            [](const CreditsPoint& a, const CreditsPoint& b) { return a.credits < b.credits; });
        description = Text::then(Text::course(m_series.size(), m_series.front().credits, m_series.back().credits,
                                              low->credits, high->credits),
                                 Text::loans(loans, borrowed));
    }
    // For an empty series this clears the description of the series before.
    setAccessibleDescription(description);
    update();
}

QPointF CreditsChart::point(qsizetype i) const
{
    // Index 0 is game 1 on the axis. For an index outside the series, value() gives a default
    // point with 0 credits.
    return QPointF(m_frame.rangeX(double(i + 1)), m_frame.valueY(double(m_series.value(i).credits)));
}

void CreditsChart::layOut() { m_frame.layout(rect().adjusted(2, 2, -2, -2), ScreenFont::font(CaptionPoints, true)); }

void CreditsChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    m_frame.paint(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    // Strokes and dots grow with the caption font: 12 pixels give a unit of 2, 18 pixels give 3.
    // The lower limit also covers a font without a pixel size, which reports -1.
    const double unit = std::max(2.0, ScreenFont::font(CaptionPoints, true).pixelSize() / 6.0);
    QPainterPath line;
    for (qsizetype i = 0; i < m_series.size(); ++i) {
        if (i == 0)
            line.moveTo(point(i));
        else
            line.lineTo(point(i));
    }
    painter.setPen(QPen(LineColor, unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A path that only moves to a point paints nothing, so a single game is shown as a small disc.
    if (m_series.size() == 1) {
        painter.setBrush(LineColor);
        painter.drawEllipse(point(0), unit, unit);
    } else {
        painter.drawPath(line);
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(LoanColor);
    for (qsizetype i = 0; i < m_series.size(); ++i) {
        if (m_series[i].borrowed > 0)
            painter.drawEllipse(point(i), unit * 1.6, unit * 1.6);
    }
    // Painted last, so that the chart cannot cover it.
    paintFocusFrame(painter);
}

void CreditsChart::resizeEvent(QResizeEvent* event)
{
    // The widget already has its new size when this event arrives, so rect() is right for the
    // layout.
    layOut();
    QWidget::resizeEvent(event);
}
