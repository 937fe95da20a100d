/*
 * Gives the credits chart the whole page inside the margins and hands it the series unchanged; the
 * chart is the page's single control, and so its whole tab order.
 */
#include "RecallCreditsPage.h"

#include "CreditsChart.h"
#include "RecallLayout.h"

#include "system/Units.h"
#include "widgets/Controls.h"

using namespace RecallLayout;

RecallCreditsPage::RecallCreditsPage(QWidget* parent)
    : QWidget(parent)
    , m_chart(new CreditsChart(this))
{
    placePage(this);
    m_chart->setGeometry(Units::rect(CardLeft, CardTop, Width - 2 * CardLeft, PageHeight - CardTop));
    Controls::nameControls({{this, "fraCredits"}, {m_chart, "picCredits"}});
}

void RecallCreditsPage::showSeries(const QList<CreditsPoint>& series) { m_chart->setSeries(series); }

std::vector<QWidget*> RecallCreditsPage::tabOrder() const { return {m_chart}; }
