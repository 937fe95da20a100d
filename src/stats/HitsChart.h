#pragma once

#include "HitsAgainstOdds.h"

#include "widgets/ChartFrame.h"
#include "widgets/FiguresView.h"

// The chart of "your hits against the odds": for each number of hits a bar of the games the
// record counts and, beside it, a thin bar for each count the odds predict. A view with no games
// says so instead. Its accessible description reads the figures out.
class HitsChart : public FiguresView
{
    Q_OBJECT
public:
    explicit HitsChart(QWidget* parent = nullptr);

    void setFigures(const HitsAgainstOdds& figures);
    const HitsAgainstOdds& figures() const { return m_figures; }

    // What is said for one number of hits: "3 hits: 12 games, 10.4 expected".
    QString figuresText(int hits) const;
    // What a view with no games says in place of the chart; empty when there are games.
    QString emptyText() const;

    // Where the bars are painted; empty when the view has no games.
    QRectF countBar(int hits) const;
    QRectF expectedBar(int hits, int series) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    // The bar of the count (series -1) or of an expected series within the band of that many hits.
    QRectF bar(int hits, int series, double value) const;

    HitsAgainstOdds m_figures;
    ChartFrame m_frame;
};
