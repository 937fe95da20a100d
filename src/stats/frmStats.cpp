#include "frmStats.h"

#include "frmOddsChart.h"

#include "core/ProgramState.h"
#include "help/frmhelp.h"
#include "widgets/Palette.h"
#include "widgets/Placement.h"
#include "widgets/Controls.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PictureBox.h"
#include "system/ScreenFont.h"
#include "system/Units.h"
#include "resources/Cursors.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

using namespace StatsCells;

namespace {

const QColor BorderColor(0, 0, 0);

// A label with a solid back colour and a thin dark border.
class BoxLabel final : public QLabel
{
public:
    BoxLabel(QWidget* parent, const QRect& place, double points, const QColor& back, const QColor& text,
             Qt::Alignment alignment)
        : QLabel(parent)
    {
        setGeometry(place);
        setFont(ScreenFont::font(points, true));
        setAlignment(alignment);
        setTextFormat(Qt::PlainText);
        setContentsMargins(1, 1, 1, 1);
        setIndent(2);
        setAutoFillBackground(true);
        setBackground(back);
        Controls::setTextColor(this, text);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setBackground(const QColor& back)
    {
        QPalette p = palette();
        if (p.color(QPalette::Window) == back)
            return;
        p.setColor(QPalette::Window, back);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(BorderColor);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

struct Column
{
    int base;
    int x;
    int width;
    std::array<int, 3> summary;  // Won, Lost, TOT; -1 where the column has none
};

// 300 twips narrower than the screen was first drawn, taken from the net dollars, which never
// needed them: so it fits a display 1024 pixels wide at 1.5 times its size, borders and all.
constexpr int Width = 8100;
constexpr int Height = 5820;
constexpr int DollarsWidth = 1308;

constexpr int RowTop = 1008;
constexpr int DollarsRowTop = 996;
constexpr int RowHeight = 288;
constexpr std::array<int, 3> SummaryTop = {4236, 4524, 4812};

constexpr std::array<Column, 7> DataColumns = {{
    {Games, 552, 1116, {GamesWon, GamesLost, GamesTotal}},
    {GamesShare, 1668, 828, {GamesShareWon, GamesShareLost, -1}},
    {Bet, 2496, 1116, {BetWon, BetLost, BetTotal}},
    {Won, 3624, 1116, {WonWon, WonLost, WonTotal}},
    {WinsShare, 4752, 804, {WinsShareWon, WinsShareLost, -1}},
    {Net, 5568, 1116, {NetWon, NetLost, NetTotal}},
    {Dollars, 6708, DollarsWidth, {DollarsWon, DollarsLost, DollarsTotal}},
}};

constexpr int HitsX = 132;
constexpr int HitsWidth = 420;

constexpr int HeaderTop = 480;
constexpr int HeaderHeight = 516;

constexpr int ButtonTop = 5400;
constexpr int ButtonHeight = 384;
constexpr int ChartButtonLeft = 4284;
constexpr int ChartButtonWidth = 612;
// The controls along the right edge keep their distance from it.
constexpr int HelpLeft = Width - 888;
constexpr int DoneLeft = Width - 1356;

}  // namespace

frmStats::frmStats(ProgramState& state, int pickCount)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
    , m_pickCount(pickCount)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Controls::shapeForm(this, Width, Height, Qt::black);

    // The table: the hit numbers and row labels yellow on black, the data black on grey.
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    auto cell = [this, centred, right](int index, int x, int top, int width, bool rowLabel) {
        m_cells[index] = new BoxLabel(this, Units::rect(x, top, width, RowHeight), 9,
                                      rowLabel ? QColor(Qt::black) : Palette::LightGrey,
                                      rowLabel ? Palette::Yellow : QColor(Qt::black), rowLabel ? centred : right);
    };
    const std::array<int, 3> rowLabels = {RowWon, RowLost, RowTotal};
    for (int r = 0; r < HitRows; ++r)
        cell(Hits + r, HitsX, RowTop + RowHeight * r, HitsWidth, true);
    for (int i = 0; i < 3; ++i)
        cell(rowLabels[i], HitsX, SummaryTop[i], HitsWidth, true);
    for (const Column& column : DataColumns) {
        const int top = column.base == Dollars ? DollarsRowTop : RowTop;
        for (int r = 0; r < HitRows; ++r)
            cell(column.base + r, column.x, top + RowHeight * r, column.width, false);
        for (int i = 0; i < 3; ++i) {
            if (column.summary[i] >= 0)
                cell(column.summary[i], column.x, SummaryTop[i], column.width, false);
        }
    }
    for (int i = 0; i < Count; ++i) {
        if (m_cells[i] && !isRowLabel(i))
            m_cells[i]->setText(QStringLiteral("0"));
    }
    m_cells[RowWon]->setText(tr("Won"));
    m_cells[RowLost]->setText(tr("Lost"));
    m_cells[RowTotal]->setText(tr("TOT"));

    auto header = [this, centred](const QString& caption, int x, int width, double points) {
        auto* l = new BoxLabel(this, Units::rect(x, HeaderTop, width, HeaderHeight), points, Qt::black, Palette::Yellow,
                               centred);
        l->setWordWrap(true);
        l->setText(caption);
        return l;
    };
    m_gamesHeader = header(tr("Total Numbers Hit"), 552, 1116, 7.8);
    m_gamesShareHeader = header(tr("Percent of Hits"), 1668, 828, 7.8);
    m_betHeader = header(tr("Total Credits Bet"), 2496, 1116, 7.8);
    m_wonHeader = header(tr("Total Credits Won"), 3612, 1116, 7.8);
    m_winsShareHeader = header(tr("Percent of Wins"), 4740, 804, 9);
    m_netHeader = header(tr("Credits Won/Lost"), 5568, 1116, 7.8);
    m_dollarsHeader = header(tr("Total Dollars Won/Lost"), 6708, DollarsWidth, 7.8);

    m_title = Controls::label(this, QString(), 552, 48, Width - 1044, 348,
                              {13.8, Palette::Blue, false, false, Qt::AlignHCenter | Qt::AlignTop});
    m_viewsHeading = Controls::label(this, tr("Select Numbers Picked"), 1212, 5148, 0, 0, {7.8, Palette::Yellow, true});

    m_allButton = Controls::button(this, tr("All"), 84, ButtonTop, 432, ButtonHeight, 10.2, true);
    connect(m_allButton, &QPushButton::clicked, this, [this] { showNumb(AllView); });
    for (int n = 2; n <= 10; ++n) {
        m_viewButtons[n] = Controls::button(this, QString::number(n), 516 + 408 * (n - 2), ButtonTop, 408, ButtonHeight,
                                            10.2, true);
        connect(m_viewButtons[n], &QPushButton::clicked, this, [this, n] { showNumb(n); });
    }
    // In the free room after the view buttons, whose view it charts.
    m_chartButton = Controls::button(this, tr("&Chart"), ChartButtonLeft, ButtonTop, ChartButtonWidth, ButtonHeight, 9,
                                     true);
    m_chartButton->setAccessibleName(tr("Chart of your hits against the odds"));
    connect(m_chartButton, &QPushButton::clicked, this, &frmStats::openChart);
    m_clearButton = Controls::button(this, tr("Clear Stats"), 4992, ButtonTop, 1176, ButtonHeight, 9, true);
    connect(m_clearButton, &QPushButton::clicked, this, &frmStats::clearStats);
    m_doneButton = Controls::button(this, tr("Done"), DoneLeft, ButtonTop, 1176, ButtonHeight, 9, true);
    connect(m_doneButton, &QPushButton::clicked, this, &QWidget::close);

    m_helpButton = new PictureBox(this);
    m_helpButton->setGeometry(Units::rect(HelpLeft, 24, 864, 396));
    m_helpButton->setPressedLook(QStringLiteral("HELP"), QStringLiteral("HELP2"));
    m_helpButton->setAccessibleName(tr("Help"));
    connect(m_helpButton, &PictureBox::clicked, this, [this] { frmhelp::open(this); });

    nameControls();

    // Load: the cursor, the HELP picture, then the view the picks call for.
    setCursor(Cursors::hand());
    m_helpButton->setPicture(QStringLiteral("HELP"));
    howMany();
    // The keyboard starts on the view shown.
    (m_view == AllView ? m_allButton : m_viewButtons[m_view])->setFocus(Qt::OtherFocusReason);

    Placement::centreOnScreen(this);
}

void frmStats::nameControls()
{
    Controls::nameControls({{m_gamesHeader, "Label1"},
                            {m_winsShareHeader, "Label2"},
                            {m_wonHeader, "Label3"},
                            {m_netHeader, "Label4"},
                            {m_betHeader, "Label5"},
                            {m_gamesShareHeader, "Label6"},
                            {m_dollarsHeader, "Label7"},
                            {m_title, "lblStatTitle"},
                            {m_viewsHeading, "Label8"},
                            {m_allButton, "Command9"},
                            {m_clearButton, "Command6"},
                            {m_doneButton, "cmdDone"},
                            {m_helpButton, "Image1"},
                            {m_chartButton, "cmdChart"}});
    Controls::nameIndexed(m_viewButtons, "cmd%1");
    Controls::nameIndexed(m_cells, "slblnumber(%1)");
}

void frmStats::howMany() { showNumb(viewForPicks(m_pickCount)); }

void frmStats::showNumb(int shownum)
{
    Controls::setCaption(m_title, viewTitle(shownum));
    showStats(shownum);
}

void frmStats::showStats(int shownum)
{
    m_view = shownum;
    const StatsTable table = ::showStats(m_state.session().record(), shownum);
    for (int i = 0; i < Count; ++i) {
        if (m_cells[i])
            showCell(i, table[i]);
    }
}

void frmStats::showCell(int index, const StatsCell& cell)
{
    QLabel* label = m_cells[index];
    Controls::setCaption(label, cell.caption);
    if (isRowLabel(index))
        return;  // always yellow on black
    static_cast<BoxLabel*>(label)->setBackground(cell.black ? QColor(Qt::black) : Palette::LightGrey);
}

void frmStats::openChart() { frmOddsChart::open(this, m_state.session().record(), m_state.history(this), m_view); }

void frmStats::clearStats()
{
    QPointer<frmStats> self(this);
    m_state.messages().ask(this, tr("You Are About To Clear Your Stats!"),
                           tr("Are You Sure You Want To Clear Your Statistics?"), [self](bool yes) {
                               if (self)
                                   self->clearStatsAnswered(yes);
                           });
}

void frmStats::clearStatsAnswered(bool yes)
{
    if (yes) {
        m_state.session().changeRecord([](PlayerRecordTable& record) { record.clearStatistics(); });
        m_state.saveRecordSoon(this);
    }
    howMany();
    repaint();
}

void frmStats::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        m_doneButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmStats::closeEvent(QCloseEvent* event)
{
    // Done and a close by the window manager alike.
    event->accept();
    if (m_done)
        return;
    m_done = true;
    emit done();
}
