#include "HitsChart.h"

#include "StatsTable.h"

#include "widgets/Palette.h"
#include "system/ScreenFont.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// The chart's texts.
namespace Text {
QString name() { return QCoreApplication::translate("HitsChart", "Your hits against the odds"); }
QString noGamesWithSpots() { return QCoreApplication::translate("HitsChart", "No games played with these spots yet."); }
QString noGames() { return QCoreApplication::translate("HitsChart", "No games played yet."); }
QString hitsAxis() { return QCoreApplication::translate("HitsChart", "Hits"); }
QString gamesAxis() { return QCoreApplication::translate("HitsChart", "Games"); }
QString hits(int n)
{
    return n == 1 ? QCoreApplication::translate("HitsChart", "1 hit")
                  : QCoreApplication::translate("HitsChart", "%1 hits").arg(n);
}
QString games(qint64 n)
{
    return n == 1 ? QCoreApplication::translate("HitsChart", "1 game")
                  : QCoreApplication::translate("HitsChart", "%1 games").arg(n);
}
// "3 hits: 12 games"
QString counted(const QString& hits, const QString& games)
{
    return QCoreApplication::translate("HitsChart", "%1: %2").arg(hits, games);
}
QString expected(const QString& figure) { return QCoreApplication::translate("HitsChart", "%1 expected").arg(figure); }
QString expectedIf(const QString& figure, const QString& variant)
{
    return QCoreApplication::translate("HitsChart", "%1 expected if every game was %2").arg(figure, variant);
}
// One figure after another: "3 hits: 12 games, 10.4 expected".
QString then(const QString& first, const QString& next)
{
    return QCoreApplication::translate("HitsChart", "%1, %2").arg(first, next);
}
// One number of hits after another in the description.
QString nextHits(const QString& first, const QString& next)
{
    return QCoreApplication::translate("HitsChart", "%1; %2").arg(first, next);
}
}  // namespace Text

constexpr double CaptionPoints = 7.8;
constexpr double EmptyPoints = 10.2;

// Written as the table writes counts, without grouping.
QString expectedFigure(double games)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(games, 'f', 1);
}

}  // namespace

HitsChart::HitsChart(QWidget* parent)
    : FiguresView(parent, Text::name())
{
}

void HitsChart::setFigures(const HitsAgainstOdds& figures)
{
    m_figures = figures;
    QStringList captions;
    QList<ChartFrame::LegendEntry> legend{{HitsAgainstOddsNames::counted(), ChartFrame::seriesColor(0)}};
    double highest = 0;
    for (int h = 0; h < m_figures.counted.size(); ++h) {
        captions << QString::number(h);
        highest = std::max(highest, double(m_figures.counted[h]));
    }
    for (int s = 0; s < m_figures.expected.size(); ++s) {
        const ExpectedHits& series = m_figures.expected[s];
        legend.append({series.name, ChartFrame::seriesColor(s + 1)});
        for (double v : series.values)
            highest = std::max(highest, v);
    }
    m_frame.setCategories(captions);
    m_frame.setValues(0, highest);
    m_frame.setTitles(Text::hitsAxis(), Text::gamesAxis());
    m_frame.setLegend(legend);
    layOut();

    const QString empty = emptyText();
    QString description = empty;
    for (int h = 0; empty.isEmpty() && h < m_figures.counted.size(); ++h)
        description = h == 0 ? figuresText(h) : Text::nextHits(description, figuresText(h));
    setAccessibleDescription(description);
    update();
}

QString HitsChart::emptyText() const
{
    if (m_figures.games > 0)
        return QString();
    return m_figures.view == AllView ? Text::noGames() : Text::noGamesWithSpots();
}

QString HitsChart::figuresText(int hits) const
{
    QString text = Text::counted(Text::hits(hits), Text::games(m_figures.counted.value(hits)));
    for (const ExpectedHits& series : m_figures.expected) {
        const QString figure = expectedFigure(series.values.value(hits));
        text = Text::then(text,
                          series.variant.isEmpty() ? Text::expected(figure) : Text::expectedIf(figure, series.variant));
    }
    return text;
}

void HitsChart::layOut() { m_frame.layout(rect().adjusted(2, 2, -2, -2), ScreenFont::font(CaptionPoints, true)); }

QRectF HitsChart::bar(int hits, int series, double value) const
{
    if (!emptyText().isEmpty() || hits < 0 || hits >= m_figures.counted.size())
        return QRectF();
    // The count's bar takes more than half of the band's middle, the predictions share the rest.
    const QRectF band = m_frame.slot(hits);
    const double inner = std::min(band.width() * 0.76, band.height() * 0.5);
    const double left = band.center().x() - inner / 2;
    const double countWidth = std::round(inner * 0.55);
    const qsizetype predictions = std::max<qsizetype>(m_figures.expected.size(), 1);
    const double thin = std::floor((inner - countWidth) / double(predictions));
    const double x = std::round(series < 0 ? left : left + countWidth + thin * series + 1);
    const double width = series < 0 ? countWidth : std::max(thin - 1, 2.0);
    const double top = std::round(m_frame.valueY(std::max(value, 0.0)));
    const double bottom = std::round(m_frame.valueY(0));
    return QRectF(QPointF(x, top), QPointF(x + width, bottom));
}

QRectF HitsChart::countBar(int hits) const { return bar(hits, -1, double(m_figures.counted.value(hits))); }

QRectF HitsChart::expectedBar(int hits, int series) const
{
    if (series < 0 || series >= m_figures.expected.size())
        return QRectF();
    return bar(hits, series, m_figures.expected[series].values.value(hits));
}

void HitsChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QString empty = emptyText();
    if (!empty.isEmpty()) {
        painter.setFont(ScreenFont::font(EmptyPoints, true));
        painter.setPen(Palette::Yellow);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, empty);
    } else {
        m_frame.paint(painter);
        for (int h = 0; h < m_figures.counted.size(); ++h) {
            painter.fillRect(countBar(h), ChartFrame::seriesColor(0));
            for (int s = 0; s < m_figures.expected.size(); ++s)
                painter.fillRect(expectedBar(h, s), ChartFrame::seriesColor(s + 1));
        }
    }
    paintFocusFrame(painter);
}

bool HitsChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && emptyText().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        for (int h = 0; h < m_figures.counted.size(); ++h) {
            if (m_frame.slot(h).contains(help->pos())) {
                QToolTip::showText(help->globalPos(), figuresText(h), this);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void HitsChart::resizeEvent(QResizeEvent* event)
{
    layOut();
    QWidget::resizeEvent(event);
}
