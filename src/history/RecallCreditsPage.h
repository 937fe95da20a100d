#pragma once

#include "CreditsSeries.h"

#include <QList>
#include <QWidget>

#include <vector>

class CreditsChart;

// The recall's Credits page: the chart of the credits after each kept game, a mark where a loan
// came in.
class RecallCreditsPage : public QWidget
{
    Q_OBJECT
public:
    explicit RecallCreditsPage(QWidget* parent);

    void showSeries(const QList<CreditsPoint>& series);

    // The page's controls that take the keyboard, in reading order.
    std::vector<QWidget*> tabOrder() const;

private:
    CreditsChart* m_chart;
};
