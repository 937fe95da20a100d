#include "frmStart.h"

#include "core/Blink.h"
#include "core/BlinkColours.h"
#include "core/ProgramState.h"
#include "autoplay/frmAuto.h"
#include "bank/frmCashMachine.h"
#include "game/Bet.h"
#include "game/GameStart.h"
#include "game/GameVariant.h"
#include "game/frmCard.h"
#include "help/frmhelp.h"
#include "history/frmRecall.h"
#include "widgets/BlinkTimer.h"
#include "widgets/Palette.h"
#include "widgets/Placement.h"
#include "widgets/Controls.h"
#include "system/FolderLock.h"
#include "system/Money.h"
#include "system/NameBytes.h"
#include "widgets/PictureBox.h"
#include "widgets/RoundedShape.h"
#include "widgets/SoundSwitch.h"
#include "system/ScreenFont.h"
#include "system/Units.h"
#include "players/PlayerSelection.h"
#include "players/frmPlayer.h"
#include "resources/Cursors.h"
#include "resources/Pictures.h"
#include "stats/frmStats.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

frmStart::frmStart(ProgramState& state)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
{
    setWindowTitle(tr(" Vantaro by Quorvan"));
    Controls::shapeForm(this, 6384, 4236, Palette::Blue);

    m_backdrop = new RoundedShape(this, Palette::Grey, Palette::LightGrey, 2);
    m_backdrop->setGeometry(Units::rect(72, 72, 6240, 4044));

    // The title is given its font before its text: measured in the toolkit's own font first, it
    // would cost a font that is never shown.
    m_gameChoice = new QGroupBox(this);
    m_gameChoice->setGeometry(Units::rect(300, 396, 2832, 2268));
    m_gameChoice->setFont(ScreenFont::font(9, true, true));
    m_gameChoice->setStyleSheet(
        QStringLiteral("QGroupBox { background-color: rgb(128,128,128); border: 1px solid rgb(192,192,192);"
                       " margin-top: %1px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; color: yellow; }"
                       "QGroupBox::title:disabled { color: rgb(64,64,64); }")
            .arg(Units::fontPixels(9) / 2));
    m_gameChoice->setTitle(tr("SELECT A GAME"));
    m_gameChoice->setEnabled(false);
    for (const GameVariant& variant : GameVariants::all()) {
        const auto [left, top, width, height] = variant.plaquePlace;
        m_plaques.push_back(new PictureBox(m_gameChoice, true));
        m_plaques.back()->setGeometry(Units::rect(left, top, width, height));
    }

    const Controls::TextLook hint{10.8, Qt::black, true};
    m_heading = Controls::label(this, tr("Starting A Game"), 3360, 432, 2856, 384, {10.8, Palette::Blue, true});
    m_playerHint = Controls::label(this, tr("1. Select a Player"), 3360, 804, 2928, 408, hint);
    m_tellerHint = Controls::label(this, tr("2. Go to ATM For Money?"), 3360, 1224, 2928, 408, hint);
    m_gameHint = Controls::label(this, tr("3. Select Game"), 3360, 1632, 2928, 408, hint);
    m_playerHeading = Controls::label(this, tr("Player :"), 3384, 1980, 0, 0, hint);
    m_player = Controls::label(this, QString(), 4440, 1980, 0, 0, {10.8, Palette::Blue, true});
    m_cashHeading = Controls::label(this, tr("Cash  :"), 3384, 2400, 0, 0, hint);
    m_cash = Controls::label(this, QStringLiteral("$0.00"), 4356, 2400, 0, 0, {10.8, Palette::Blue, true});
    // The player and the cash grow to the right, no further than the grey of the screen.
    constexpr int RightEdge = 6240;
    Controls::limitWidth(m_player, RightEdge - 4440);
    Controls::limitWidth(m_cash, RightEdge - 4356);

    m_helpButton = new PictureBox(this, true);
    m_helpButton->setGeometry(Units::rect(1092, 2904, 1248, 324));
    // As on the game screen: the speaker at the left of HELP, as high as it.
    m_soundSwitch = new SoundSwitch(this, m_state.sounds());
    m_soundSwitch->setGeometry(Units::rect(684, 2904, 324, 324));
    // M: every sound of the game off, or on again, for the rest of the run.
    connect(new QShortcut(QKeySequence(Qt::Key_M), this), &QShortcut::activated, m_soundSwitch, &SoundSwitch::toggle);

    m_quitButton = Controls::button(this, tr("&Quit Game"), 336, 3372, 1860, 540, 10.8, true, Palette::Yellow);
    m_tellerButton = Controls::button(this, tr("&ATM Machine"), 2256, 3372, 1860, 540, 10.8, true, Palette::Yellow);
    m_tellerButton->setEnabled(false);
    m_playerButton = Controls::button(this, tr("&Select a Player"), 4188, 3372, 1860, 540, 10.8, true, Palette::Yellow);

    const auto hintTimer = [this](int timer) {
        auto* blink = new BlinkTimer(this, 100, [this] { return Blink::ticksToNextChange(m_state.blink().count()); });
        connect(blink, &BlinkTimer::ticked, this, [this, timer] { hintTick(timer); });
        connect(blink, &BlinkTimer::tickSkipped, this, [this] { m_state.blink().advance(); });
        return blink;
    };
    // The player named while the player screen reads the record, the one before where that is
    // given up.
    connect(&m_state.session(), &Session::playerChanged, this, [this] { showPlayerName(m_state.session().player()); });

    m_playerHintTimer = hintTimer(1);
    m_tellerHintTimer = hintTimer(2);
    m_gameHintTimer = hintTimer(3);

    // Load.
    m_helpButton->setPicture(QStringLiteral("HELP"));
    setCursor(Cursors::hand());
    Controls::setCaption(m_cash, Money::format(0));
    m_playerHintTimer->start();

    m_helpButton->setPressedLook(QStringLiteral("HELP"), QStringLiteral("HELP2"));
    m_helpButton->setAccessibleName(tr("Help"));
    connect(m_helpButton, &PictureBox::clicked, this, [this] { showModal(new frmhelp(this)); });
    for (std::size_t i = 0; i < m_plaques.size(); ++i) {
        const GameVariant& variant = GameVariants::all()[i];
        m_plaques[i]->setPicture(variant.plaque);
        m_plaques[i]->setPressedLook(variant.plaque, variant.plaquePressed);
        m_plaques[i]->setAccessibleName(GameVariants::shownTitle(variant));
        connect(m_plaques[i], &PictureBox::clicked, this, [this, i] { startGame(int(i)); });
    }
    connect(m_quitButton, &QPushButton::clicked, this, &frmStart::quit);
    connect(m_playerButton, &QPushButton::clicked, this, &frmStart::openPlayerScreen);
    connect(m_tellerButton, &QPushButton::clicked, this, &frmStart::openTeller);

    nameControls();

    // Tab goes the way the eye reads the screen: the games, the speaker and HELP beneath them,
    // then the row of buttons from the left. The keyboard starts at the step that blinks, never
    // at "&Quit Game".
    for (std::size_t i = 1; i < m_plaques.size(); ++i)
        setTabOrder(m_plaques[i - 1], m_plaques[i]);
    setTabOrder(m_plaques.back(), m_soundSwitch);
    setTabOrder(m_soundSwitch, m_helpButton);
    setTabOrder(m_helpButton, m_quitButton);
    setTabOrder(m_quitButton, m_tellerButton);
    setTabOrder(m_tellerButton, m_playerButton);
    focusStep(*m_playerButton);
}

void frmStart::nameControls()
{
    Controls::nameControls({{m_backdrop, "Shape3"},
                            {m_gameChoice, "Frame4"},
                            {m_heading, "lblstartgame"},
                            {m_playerHint, "lblinfo1"},
                            {m_tellerHint, "lblinfo2"},
                            {m_gameHint, "lblinfo3"},
                            {m_playerHeading, "lblPlayerName"},
                            {m_player, "lblWhoisit"},
                            {m_cashHeading, "Label1"},
                            {m_cash, "lblCashonHand"},
                            {m_helpButton, "Image1"},
                            {m_soundSwitch, "imgSound"},
                            {m_quitButton, "cmdExit"},
                            {m_tellerButton, "cmdCash"},
                            {m_playerButton, "cmdPlayer"},
                            {m_playerHintTimer, "Timer1"},
                            {m_tellerHintTimer, "Timer2"},
                            {m_gameHintTimer, "Timer3"}});
    Controls::nameIndexed(m_plaques, "Image2(%1)");
}

void frmStart::focusStep(QWidget& control) { control.setFocus(Qt::OtherFocusReason); }

frmStart::~frmStart() { delete m_card; }

void frmStart::holdPlayersLock(std::unique_ptr<FolderLock> lock) { m_playersLock = std::move(lock); }

void frmStart::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_soundSwitch->showState();  // the game screen's speaker may have changed it meanwhile
    if (!m_placed) {
        m_placed = true;
        Placement::centreOnScreen(this);
        QTimer::singleShot(0, this, &frmStart::prepareFirstPaint);
    }
}

void frmStart::prepareFirstPaint()
{
    // While the window system maps the screen, the pictures and the fonts its first paint needs
    // are made ready, so that the paint finds them.
    m_gameChoice->fontMetrics().horizontalAdvance(m_gameChoice->title());
    for (const PictureBox* box : findChildren<PictureBox*>())
        Pictures::pixmap(box->pictureId(), box->devicePixelRatioF());
}

void frmStart::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The icon is for the window list, not for the first sight of the screen: it is painted once
    // the screen has been.
    if (!m_iconSet) {
        m_iconSet = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(Pictures::pixmap(QStringLiteral("ICON")))); });
    }
}

void frmStart::hintTick(int timer)
{
    QLabel* blinking = nullptr;
    switch (timer) {
    case 1:
        m_tellerHintTimer->stop();
        m_gameHintTimer->stop();
        blinking = m_playerHint;
        break;
    case 2:
        Controls::setTextColor(m_playerHint, Qt::black);
        m_playerHintTimer->stop();
        m_gameHintTimer->stop();
        blinking = m_tellerHint;
        break;
    default:
        Controls::setTextColor(m_playerHint, Qt::black);
        Controls::setTextColor(m_tellerHint, Qt::black);
        m_tellerHintTimer->stop();
        m_playerHintTimer->stop();
        blinking = m_gameHint;
        break;
    }
    if (const std::optional<QColor> colour = blinkColour(m_state.blink().count()))
        Controls::setTextColor(blinking, *colour);
    m_state.blink().advance();
}

void frmStart::activationCheck()
{
    if (!m_state.session().player().isEmpty() && m_state.session().credits() == 0)
        m_tellerHintTimer->start();
}

void frmStart::showCashOnHand() { Controls::setCaption(m_cash, Money::formatCredits(m_state.session().credits())); }

void frmStart::showPlayerName(const QString& name) { Controls::setCaption(m_player, NameBytes::display(name)); }

frmPlayer* frmStart::openPlayerScreen()
{
    auto* screen = new frmPlayer(m_state, this);
    connect(screen, &frmPlayer::playerSelected, this, &frmStart::playerSelected);
    showModal(screen);
    return screen;
}

frmCashMachine* frmStart::openTeller()
{
    auto* screen = new frmCashMachine(m_state, this);
    connect(screen, &frmCashMachine::cashTaken, this, &frmStart::cashTaken);
    showModal(screen);
    return screen;
}

void frmStart::playerSelected()
{
    const bool toTheTeller = !PlayerSelection::canChooseGame(m_state.session().credits());
    if (toTheTeller) {
        m_tellerHintTimer->start();
    } else {
        m_gameHintTimer->start();
        m_gameChoice->setEnabled(true);
    }
    m_tellerButton->setEnabled(true);
    focusStep(toTheTeller ? static_cast<QWidget&>(*m_tellerButton) : *m_plaques.front());
    showCashOnHand();
    m_playerHintTimer->stop();
}

void frmStart::cashTaken(qint64 credits)
{
    m_tellerHintTimer->stop();
    m_gameHintTimer->start();
    m_gameChoice->setEnabled(true);
    focusStep(*m_plaques.front());
    showCashOnHand();
    // A game screen chosen later takes its credits from the record.
    if (m_card)
        m_card->round().setCredits(credits);
}

void frmStart::showModal(QDialog* screen)
{
    screen->setAttribute(Qt::WA_DeleteOnClose);
    connect(screen, &QDialog::finished, this, &frmStart::activationCheck);
    screen->open();
}

frmCard* frmStart::makeGameScreen()
{
    if (!m_card) {
        m_card = new frmCard(m_state);
        frmCard* card = m_card;
        connect(card, &frmCard::helpRequested, this, [card] { frmhelp::open(card); });
        connect(card, &frmCard::recallRequested, this, [this, card] {
            frmRecall::open(card, m_state.history(card),
                            CreditsBook{m_state.session().record().loans(), m_state.session().credits()});
        });
        connect(card, &frmCard::statsRequested, this, [this, card] {
            // The game screen hides while the statistics are up and comes back as it was.
            auto* stats = new frmStats(m_state, card->round().card().PickCount);
            stats->setAttribute(Qt::WA_DeleteOnClose);
            connect(stats, &frmStats::done, card, &QWidget::show);
            card->hide();
            stats->show();
        });
        connect(card, &frmCard::autoPlayRequested, this,
                [this, card] { frmAuto::open(m_state, card->round(), *card); });
        connect(card, &frmCard::exited, this, &frmStart::gameScreenExited);
    }
    return m_card;
}

void frmStart::startGame(int i)
{
    frmCard* card = makeGameScreen();
    Round& round = card->round();
    round.setVariant(GameVariants::all()[i]);
    m_playerHintTimer->stop();
    m_tellerHintTimer->stop();
    m_gameHintTimer->stop();
    hide();

    const GameStart::Settings settings = GameStart::fromRecord(m_state.session().record());
    round.setCredits(settings.credits);
    if (settings.speedLevel)
        round.setSpeedLevel(*settings.speedLevel);
    if (settings.bet)
        round.setBet(*settings.bet);
    round.setBetArrows(settings.betArrows);
    card->show();
}

void frmStart::gameScreenExited()
{
    m_card->deleteLater();
    m_card = nullptr;
    m_gameHintTimer->start();
    showCashOnHand();
    show();
    activationCheck();
}

void frmStart::quit()
{
    if (m_quitting)
        return;
    m_quitting = true;
    m_state.saveRecordBeforeQuitting(
        this, [] { QCoreApplication::exit(0); }, [this] { m_quitting = false; });
}

void frmStart::quitOnSignal()
{
    m_state.lastSave();
    QCoreApplication::exit(0);
}

void frmStart::closeEvent(QCloseEvent* event)
{
    // Closing the start screen is quitting the game: the record is saved first.
    event->ignore();
    quit();
}
