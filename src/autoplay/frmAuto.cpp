#include "frmAuto.h"

#include "AutoPlayRules.h"
#include "DrawProgress.h"
#include "LinedRule.h"

#include "core/ProgramState.h"
#include "game/frmCard.h"
#include "help/frmhelp.h"
#include "widgets/Palette.h"
#include "widgets/Controls.h"
#include "widgets/KeyFilters.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PictureBox.h"
#include "widgets/ProgressBox.h"
#include "system/ScreenFont.h"
#include "system/Units.h"
#include "resources/Cursors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
const QColor DarkGrey(64, 64, 64);
const QColor DarkBlue(0, 0, 192);
} // namespace

frmAuto::frmAuto(ProgramState& state, frmCard& card)
    : ModalScreen(&card, state.messages, Qt::CustomizeWindowHint)  // no title text, no control box
    , m_state(state)
    , m_card(card)
{
    Controls::shapeForm(this, 4872, 2580, DarkBlue);

    // The shadow first, so the title lies over it.
    Label1 = Controls::label(this, QStringLiteral("Auto Play"), 1764, 36, 0, 0, {16.2, DarkGrey});
    lbltop = Controls::label(this, QStringLiteral("Auto Play"), 1728, 0, 0, 0, {16.2, Palette::Yellow});
    Shape1 = new LinedRule(this, Palette::Yellow);
    Shape1->setGeometry(Units::rect(288, 468, 4368, 48));

    const Controls::TextLook text{10.8, Palette::Yellow, true};
    Label2 = Controls::label(this, QStringLiteral("Current Credits :"), 1320, 564, 0, 0, text);
    lblcredits = Controls::label(this, QStringLiteral("0"), 3324, 564, 0, 0, text);
    Label3 = Controls::label(this, QStringLiteral("Maximum Number of Plays :"), 156, 996, 0, 0, text);
    lblmaxplay = Controls::label(this, QStringLiteral("0"), 3324, 984, 0, 0, text);
    Label4 = Controls::label(this, QStringLiteral("Desired Number of Plays :"), 300, 1560, 0, 0, text);

    txtnumbplays = new QLineEdit(QStringLiteral("0"), this);
    txtnumbplays->setGeometry(Units::rect(3216, 1524, 1512, 420));
    txtnumbplays->setFont(ScreenFont::font(10.8, true));
    txtnumbplays->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Image1 = new PictureBox(this, true);
    Image1->setGeometry(Units::rect(180, 2136, 864, 360));
    cmdDoit = Controls::button(this, QStringLiteral("Auto &Play"), 2196, 2136, 1212, 360, 10.2, true);
    cmdExit = Controls::button(this, QStringLiteral("&Cancel"), 3516, 2136, 1212, 360, 10.2, true);

    KeyFilters::DigitsOnly(txtnumbplays, cmdDoit);
    connect(cmdDoit, &QPushButton::clicked, this, &frmAuto::startSeries);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    Image1->setPressedLook(QStringLiteral("HELP"), QStringLiteral("HELP2"));
    Image1->setAccessibleName(QStringLiteral("Help"));
    connect(Image1, &PictureBox::clicked, this, [this] { frmhelp::open(this); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &frmAuto::Timer1Tick);

    Form_Load();
}

frmAuto::~frmAuto()
{
    setKeyPreview(false);
}

frmAuto* frmAuto::open(ProgramState& state, frmCard& card)
{
    auto* dialog = new frmAuto(state, card);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->QDialog::open();
    return dialog;
}

void frmAuto::Form_Load()
{
    setCursor(Cursors::hand());
    m_state.AutoPlayTotal = 0;
    m_state.AutoPlayCount = 0;
    Image1->setPicture(QStringLiteral("HELP"));
    Controls::setCaption(lblcredits, m_card.creditsCaption());
    begcr = m_card.creditsValue();
    Controls::setCaption(lblmaxplay, QString::number(AutoPlayRules::maximumPlays(begcr, m_card.betValue())));
    txtnumbplays->setText(lblmaxplay->text());
    txtnumbplays->selectAll();
    txtnumbplays->setFocus(Qt::OtherFocusReason);
}

// ---- Starting a series --------------------------------------------------------------------------

void frmAuto::startSeries()
{
    const std::optional<qint64> typed = AutoPlayRules::typedPlays(txtnumbplays->text());
    m_state.AutoPlayTotal = typed.value_or(0);
    const qint64 maximum = AutoPlayRules::typedPlays(lblmaxplay->text()).value_or(0);
    if (AutoPlayRules::accepts(typed, maximum)) {
        // The game screen sees its key-downs here first: F10 ends the series, others are dropped.
        setKeyPreview(true);
        m_state.AutoPlayCount = 0;
        // The modal phase ends; the dialog stays alive and its timer runs the series.
        hide();
        m_card.activateWindow();
        Timer1->start();
        return;
    }
    QPointer<frmAuto> self(this);
    m_state.messages.inform(this, AutoPlayRules::refusalTitle(), AutoPlayRules::refusalText(lblmaxplay->text()),
                            [self] {
                                if (!self)
                                    return;
                                self->txtnumbplays->setText(self->lblmaxplay->text());
                                self->txtnumbplays->selectAll();
                                self->txtnumbplays->setFocus(Qt::OtherFocusReason);
                            });
}

void frmAuto::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    if (!qApp)
        return;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool frmAuto::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_keyPreview || event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(watched)->window() != &m_card)
        return false;
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        // The running game ends as usual; the next tick after it finishes the series.
        m_state.AutoPlayCount = m_state.AutoPlayTotal;
        setKeyPreview(false);
    }
    return true;
}

// ---- The series ---------------------------------------------------------------------------------

void frmAuto::Timer1Tick()
{
    m_card.showSeriesProgress();

    if (!m_card.isOffered(frmCard::PLAY)) {
        // A game or the count-up of its win is on. Once both are over and PLAY stays hidden, the
        // credits pay for no further game: the series cannot go on and ends here.
        if (!m_card.isDrawing() && !m_card.isCountingUp())
            finishSeries();
        return;
    }

    if (m_state.AutoPlayCount < m_state.AutoPlayTotal) {
        ++m_state.AutoPlayCount;
        AutoPlayText = AutoPlayRules::progressText(m_state.AutoPlayCount, m_state.AutoPlayTotal);
        m_card.showSeriesProgress([this](ProgressBox& progress) {
            DrawProgress(progress, m_state.AutoPlayCount, m_state.AutoPlayTotal, AutoPlayText);
        });
        m_card.buttonClicked(frmCard::PLAY);
    }

    if (m_card.isOffered(frmCard::EXIT) && m_state.AutoPlayCount == m_state.AutoPlayTotal)
        finishSeries();
}

void frmAuto::finishSeries()
{
    Timer1->stop();
    endcr = m_card.creditsValue();
    m_card.hideSeriesProgress();
    // Keys reach the game screen again as usual.
    setKeyPreview(false);
    QPointer<frmAuto> self(this);
    m_state.messages.inform(&m_card, m_state.AutoResultTitle, AutoPlayRules::resultText(begcr, endcr), [self] {
        if (!self)
            return;
        self->m_state.AutoPlayCount = 0;
        self->m_state.AutoPlayTotal = 0;
        self->close();
    });
}
