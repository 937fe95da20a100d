#include "frmAuto.h"

#include "AutoPlayRules.h"
#include "LinedRule.h"

#include "core/ProgramState.h"
#include "game/CardModel.h"
#include "game/Round.h"
#include "game/SeriesProgress.h"
#include "help/frmhelp.h"
#include "resources/Cursors.h"
#include "system/Pacing.h"
#include "system/ScreenFont.h"
#include "system/Units.h"
#include "widgets/Controls.h"
#include "widgets/KeyFilters.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Palette.h"
#include "widgets/PictureBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
const QColor DarkGrey(64, 64, 64);
const QColor DarkBlue(0, 0, 192);
}  // namespace

frmAuto::frmAuto(ProgramState& state, Round& round, QWidget& owner)
    : ModalScreen(&owner, state.messages(), Qt::CustomizeWindowHint)  // no title text, no control box
    , m_state(state)
    , m_round(round)
    , m_owner(owner)
{
    Controls::shapeForm(this, 4872, 2580, DarkBlue);

    // The shadow first, so the title lies over it.
    m_titleShadow = Controls::label(this, tr("Auto Play"), 1764, 36, 0, 0, {16.2, DarkGrey});
    m_title = Controls::label(this, tr("Auto Play"), 1728, 0, 0, 0, {16.2, Palette::Yellow});
    m_rule = new LinedRule(this, Palette::Yellow);
    m_rule->setGeometry(Units::rect(288, 468, 4368, 48));

    const Controls::TextLook text{10.8, Palette::Yellow, true};
    m_creditsHeading = Controls::label(this, tr("Current Credits :"), 1320, 564, 0, 0, text);
    m_credits = Controls::label(this, QStringLiteral("0"), 3324, 564, 0, 0, text);
    m_maximumHeading = Controls::label(this, tr("Maximum Number of Plays :"), 156, 996, 0, 0, text);
    m_maximum = Controls::label(this, QStringLiteral("0"), 3324, 984, 0, 0, text);
    m_playsHeading = Controls::label(this, tr("Desired Number of Plays :"), 300, 1560, 0, 0, text);

    // A heading longer in another language grows no further than the figure beside it.
    constexpr int Gap = 45;
    Controls::limitWidth(m_creditsHeading, 3324 - 1320 - Gap);
    Controls::limitWidth(m_maximumHeading, 3324 - 156 - Gap);
    Controls::limitWidth(m_playsHeading, 3216 - 300 - Gap);

    m_plays = new QLineEdit(QStringLiteral("0"), this);
    m_plays->setGeometry(Units::rect(3216, 1524, 1512, 420));
    m_plays->setFont(ScreenFont::font(10.8, true));
    m_plays->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_helpButton = new PictureBox(this, true);
    m_helpButton->setGeometry(Units::rect(180, 2136, 864, 360));
    m_start = Controls::button(this, tr("Auto &Play"), 2196, 2136, 1212, 360, 10.2, true);
    m_cancel = Controls::button(this, tr("&Cancel"), 3516, 2136, 1212, 360, 10.2, true);

    Controls::nameControls({{m_titleShadow, "Label1"},
                            {m_title, "lbltop"},
                            {m_rule, "Shape1"},
                            {m_creditsHeading, "Label2"},
                            {m_credits, "lblcredits"},
                            {m_maximumHeading, "Label3"},
                            {m_maximum, "lblmaxplay"},
                            {m_playsHeading, "Label4"},
                            {m_plays, "txtnumbplays"},
                            {m_helpButton, "Image1"},
                            {m_start, "cmdDoit"},
                            {m_cancel, "cmdExit"}});

    KeyFilters::digitsOnly(m_plays, m_start);
    connect(m_start, &QPushButton::clicked, this, &frmAuto::startSeries);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    m_helpButton->setPressedLook(QStringLiteral("HELP"), QStringLiteral("HELP2"));
    m_helpButton->setAccessibleName(tr("Help"));
    connect(m_helpButton, &PictureBox::clicked, this, [this] { frmhelp::open(this); });

    connect(&m_round, &Round::gameOver, this, [this] {
        if (m_running)
            nextStepSoon();
    });
    connect(&m_round, &Round::seriesStopRequested, this, &frmAuto::stopAfterThisGame);

    load();
}

frmAuto::~frmAuto()
{
    // Keys reach the game screen again as usual, however the dialog ends.
    if (m_running)
        m_round.setSeriesRunning(false);
}

frmAuto* frmAuto::open(ProgramState& state, Round& round, QWidget& owner)
{
    auto* dialog = new frmAuto(state, round, owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->QDialog::open();
    return dialog;
}

void frmAuto::load()
{
    setCursor(Cursors::hand());
    m_total = 0;
    m_count = 0;
    m_helpButton->setPicture(QStringLiteral("HELP"));
    const CardModel& card = m_round.card();
    Controls::setCaption(m_credits, creditsDigits(card.credits));
    m_creditsAtLoad = card.credits;
    // A series plays the whole ticket: each game costs the bet once a card that plays.
    const qint64 cost = qint64(card.bet) * qMax(1, m_round.ticket().playingCount());
    m_maximumPlays = AutoPlayRules::maximumPlays(m_creditsAtLoad, cost);
    Controls::setCaption(m_maximum, QString::number(m_maximumPlays));
    m_plays->setText(QString::number(m_maximumPlays));
    m_plays->selectAll();
    m_plays->setFocus(Qt::OtherFocusReason);
}

// ---- Starting a series --------------------------------------------------------------------------

void frmAuto::startSeries()
{
    const std::optional<qint64> typed = AutoPlayRules::typedPlays(m_plays->text());
    m_total = typed.value_or(0);
    if (!AutoPlayRules::accepts(typed, m_maximumPlays)) {
        refuse();
        return;
    }
    m_count = 0;
    m_running = true;
    // The game screen's keys are the series' now: F10 ends it, others are dropped.
    m_round.setSeriesRunning(true);
    // The modal phase ends; the dialog stays alive and the series goes on the game screen.
    hide();
    m_owner.activateWindow();
    nextStepSoon();
}

void frmAuto::refuse()
{
    const QString maximum = QString::number(m_maximumPlays);
    QPointer<frmAuto> self(this);
    m_state.messages().inform(this, AutoPlayRules::refusalTitle(), AutoPlayRules::refusalText(maximum),
                              [self, maximum] {
                                  if (!self)
                                      return;
                                  self->m_plays->setText(maximum);
                                  self->m_plays->selectAll();
                                  self->m_plays->setFocus(Qt::OtherFocusReason);
                              });
}

void frmAuto::stopAfterThisGame()
{
    if (!m_running)
        return;
    // The running game ends as usual; the next step after it finishes the series.
    m_count = m_total;
    m_round.setSeriesRunning(false);
}

// ---- The series ---------------------------------------------------------------------------------

void frmAuto::nextStepSoon()
{
    m_state.pacing().begin();
    m_state.pacing().after(TickMilliseconds, this, [this] { step(); });
}

void frmAuto::step()
{
    if (!m_running)
        return;
    m_round.showSeriesProgress();
    Round& round = m_round;
    if (!round.offers(Round::Play)) {
        // Once a game and its count-up are over and PLAY is not offered, the credits pay for no
        // further game: the series cannot go on and ends here.
        if (!round.isDrawing() && !round.isCountingUp())
            finishSeries();
        return;
    }
    if (m_count < m_total) {
        ++m_count;
        m_progressText = SeriesProgress::progressText(m_count, m_total);
        m_round.showSeriesProgress(m_count, m_total);
        round.press(Round::Play);
        if (!m_running)
            return;  // the series ended within that game
    }
    if (round.offers(Round::Exit) && m_count == m_total)
        finishSeries();
}

void frmAuto::finishSeries()
{
    m_running = false;
    m_creditsAtEnd = m_round.card().credits;
    m_round.hideSeriesProgress();
    // Keys reach the game screen again as usual.
    m_round.setSeriesRunning(false);
    QPointer<frmAuto> self(this);
    m_state.messages().inform(&m_owner, AutoPlayRules::resultTitle(),
                              AutoPlayRules::resultText(m_creditsAtLoad, m_creditsAtEnd), [self] {
                                  if (!self)
                                      return;
                                  self->m_count = 0;
                                  self->m_total = 0;
                                  self->close();
                              });
}
