#include "frmOddsChart.h"

#include "HitsChart.h"
#include "StatsTable.h"

#include "widgets/Controls.h"
#include "widgets/Palette.h"
#include "system/Units.h"
#include "resources/Cursors.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// The window's texts.
namespace Text {
QString title() { return QCoreApplication::translate("frmOddsChart", "Your Hits Against the Odds"); }
QString spotsView(int spots) { return QCoreApplication::translate("frmOddsChart", "%1 Numbers Played").arg(spots); }
QString allView() { return QCoreApplication::translate("frmOddsChart", "All Numbers Played"); }
QString note()
{
    return QCoreApplication::translate("frmOddsChart",
                                       "Every game is drawn at random: the more games you play, the closer your bars "
                                       "come to the odds.");
}
QString done() { return QCoreApplication::translate("frmOddsChart", "Done"); }
}  // namespace Text

constexpr int Width = 7800;
constexpr int Height = 5520;
constexpr int ButtonTop = 4992;
constexpr int ButtonHeight = 384;

}  // namespace

frmOddsChart::frmOddsChart(QWidget* owner, const PlayerRecordTable& record, const QList<PlayedGame>& history, int view)
    : ModalScreen(owner, Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_view(view)
{
    Controls::shapeForm(this, Width, Height, Qt::black);
    setWindowTitle(Text::title());

    m_title = Controls::label(this, Text::title(), 240, 48, Width - 480, 348,
                              {13.8, Palette::Blue, false, false, Qt::AlignHCenter | Qt::AlignTop});
    m_viewTitle = Controls::label(this, view == AllView ? Text::allView() : Text::spotsView(view), 240, 432,
                                  Width - 480, 276, {9, Palette::Yellow, true, false, Qt::AlignHCenter | Qt::AlignTop});

    m_chart = new HitsChart(this);
    m_chart->setGeometry(Units::rect(120, 744, Width - 240, 4128));
    m_chart->setFigures(hitsAgainstOdds(record, history, view));

    m_note = Controls::label(this, Text::note(), 180, ButtonTop - 24, 5940, ButtonHeight + 96,
                             {7.8, Palette::Yellow, true, false, Qt::AlignLeft | Qt::AlignVCenter, true});
    // With no bars there is nothing for it to say.
    m_note->setVisible(m_chart->emptyText().isEmpty());
    m_doneButton = Controls::button(this, Text::done(), Width - 120 - 1176, ButtonTop, 1176, ButtonHeight, 9, true);
    connect(m_doneButton, &QPushButton::clicked, this, &QDialog::close);

    Controls::nameControls({{m_title, "lblTitle"},
                            {m_viewTitle, "lblView"},
                            {m_chart, "chart"},
                            {m_note, "lblNote"},
                            {m_doneButton, "cmdDone"}});

    setCursor(Cursors::hand());
    setTabOrder(m_doneButton, m_chart);
    m_doneButton->setFocus(Qt::OtherFocusReason);
}

frmOddsChart* frmOddsChart::open(QWidget* owner, const PlayerRecordTable& record, const QList<PlayedGame>& history,
                                 int view)
{
    auto* chart = new frmOddsChart(owner, record, history, view);
    chart->setAttribute(Qt::WA_DeleteOnClose);
    chart->QDialog::open();
    return chart;
}
