#pragma once

#include "CreditsSeries.h"

#include "widgets/ChartFrame.h"
#include "widgets/FiguresView.h"

// The chart of the credits over the kept games: a line through the credits after each game, and
// a mark on each game that began with a loan. Its accessible description reads the course out.
class CreditsChart : public FiguresView
{
    Q_OBJECT
public:
    explicit CreditsChart(QWidget* parent = nullptr);

    void setSeries(const QList<CreditsPoint>& series);
    const QList<CreditsPoint>& series() const { return m_series; }

    // Where the point of game i (0 the oldest) is painted.
    QPointF point(qsizetype i) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    QList<CreditsPoint> m_series;
    ChartFrame m_frame;
};
