#include "frmCard.h"

#include "Odds.h"
#include "PayTable.h"
#include "Picks.h"
#include "Speed.h"

#include "core/Blink.h"
#include "core/ProgramState.h"
#include "resources/Cursors.h"
#include "resources/Pictures.h"
#include "system/ScreenFont.h"
#include "system/Units.h"
#include "widgets/BlinkTimer.h"
#include "widgets/Controls.h"
#include "widgets/Palette.h"
#include "widgets/PictureBox.h"
#include "widgets/Placement.h"
#include "widgets/ProgressBox.h"
#include "widgets/RoundedShape.h"
#include "widgets/SoundSwitch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>

#include <vector>

namespace {

constexpr std::array<int, 7> RowTops = {3240, 3492, 3744, 4008, 4260, 4512, 4764};
constexpr std::array<int, 6> ButtonLefts = {108, 1272, 2436, 3612, 4776, 5940};
const std::array<QString, 6> ButtonNames = {QStringLiteral("EX"), QStringLiteral("ST"), QStringLiteral("NE"),
                                            QStringLiteral("ED"), QStringLiteral("AU"), QStringLiteral("PL")};

QString raised(int button) { return ButtonNames[button] + QLatin1Char('1'); }
QString pressed(int button) { return ButtonNames[button] + QLatin1Char('2'); }

QString creditsText(qint64 value)
{
    // At least seven digits with leading zeros; a minus sign before the digits.
    const QString digits = QString::number(value < 0 ? -value : value).rightJustified(7, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

// The name of one of an array of controls in the forms: "Image1(17)".
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

frmCard::frmCard(ProgramState& state)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
    , m_round(state, this)
{
    buildControls();

    // Form_Load.
    setCursor(Cursors::hand());
    Controls::shapeForm(this, 7116, 5748, Qt::black);
    for (int i = 0; i < 6; ++i)
        m_actionButtons[i]->setPicture(raised(i));
    for (int i = 0; i < 7; ++i) {
        m_payHits[i]->hide();
        m_payWins[i]->hide();
    }
    for (int n = 1; n <= 80; ++n)
        showTile(n);
    showStatus();
    showOffer();
    nameControls();
    orderTabs();
    connectRound();
    m_round.setBoxOwner(this);
    tileFocused(1);
    m_tiles[1]->setFocus(Qt::OtherFocusReason);
    Placement::centreOnScreen(this);
}

frmCard::~frmCard() = default;

void frmCard::buildControls()
{
    Controls::shapeForm(this, 7116, 5748, QColor(192, 192, 192));
    const Controls::TextLook small{10.2, Palette::Yellow};
    Controls::TextLook right = small;
    right.alignment = Qt::AlignRight | Qt::AlignTop;

    m_title = Controls::label(this, QString(), 1488, 0, 0, 0, {19.8, Palette::Yellow});
    m_creditsHeading = Controls::label(this, QStringLiteral("Credits"), 5376, 108, 0, 0, small);
    m_credits = Controls::label(this, QStringLiteral("0000400"), 5328, 444, 876, 288, right);
    m_betHeading = Controls::label(this, QStringLiteral("Bet"), 5328, 768, 0, 0, small);
    m_bet = Controls::label(this, QStringLiteral("1"), 6084, 780, 0, 0, small);

    const auto picture = [this](int left, int top, int width, int height, bool stretch = false) {
        auto* box = new PictureBox(this, stretch);
        box->setGeometry(Units::rect(left, top, width, height));
        return box;
    };
    m_betUp = picture(6408, 276, 432, 432);
    m_betDown = picture(6408, 708, 432, 432);
    m_faster = picture(5352, 1176, 432, 432);
    m_slower = picture(5352, 1920, 432, 432);
    m_speedPlate = picture(5352, 1584, 432, 432);
    m_speedLevel = Controls::label(this, QStringLiteral("3"), 5496, 1596, 0, 0, {12, Qt::black, true});
    m_speedName = Controls::label(this, QStringLiteral("Medium"), 5184, 2400, 756, 288,
                                  {9, Palette::Yellow, true, false, Qt::AlignHCenter | Qt::AlignTop});
    m_helpButton = picture(6264, 1608, 648, 312, true);
    m_soundSwitch = new SoundSwitch(this, m_state.sounds);
    m_soundSwitch->setGeometry(Units::rect(5868, 1608, 312, 312));

    m_status = Controls::label(this, QStringLiteral("Drawing Keno Ball Number"), 288, 2604, 0, 0, {12, Palette::Yellow});
    m_hitCount = Controls::label(this, QStringLiteral("0"), 4008, 2628, 276, 288, right);
    m_hitsWord = Controls::label(this, QStringLiteral("Hits"), 4368, 2628, 0, 0, small);
    m_payHitsHeading = Controls::label(this, QStringLiteral("Hits"), 5400, 2940, 0, 0, small);
    m_payWinHeading = Controls::label(this, QStringLiteral("Win"), 6096, 2940, 0, 0, small);
    for (int i = 0; i < 7; ++i) {
        m_payHits[i] = Controls::label(this, QStringLiteral("0"), 5532, RowTops[i], 0, 0, small);
        m_payWins[i] = Controls::label(this, QStringLiteral("0000"), 6036, RowTops[i], 480, 288, right);
    }
    // The pay rows and their title tell their odds when the pointer rests on them.
    for (QLabel* odds : {m_payHitsHeading, m_payWinHeading})
        Controls::takePointer(odds);
    for (int i = 0; i < 7; ++i) {
        Controls::takePointer(m_payHits[i]);
        Controls::takePointer(m_payWins[i]);
    }

    for (int n = 1; n <= 80; ++n) {
        const int row = (n - 1) / 10;
        const int column = (n - 1) % 10;
        const int top = row < 4 ? 600 + 480 * row : 3036 + 480 * (row - 4);
        m_tiles[n] = picture(156 + 480 * column, top, 480, 480);
        // One tile of the card is a stop of Tab, the one under the focus; a click focuses any.
        // Return on the card plays, it does not pick.
        m_tiles[n]->setFocusPolicy(Qt::ClickFocus);
        m_tiles[n]->setPressedByReturn(false);
        connect(m_tiles[n], &PictureBox::clicked, &m_round, [this, n] { m_round.toggle(n); });
        connect(m_tiles[n], &PictureBox::focused, this, [this, n] { tileFocused(n); });
    }

    // The bottom strip, from the bottom up: the blurb, the bar, the buttons, the progress box.
    m_blurb = Controls::label(this, QStringLiteral("Quorvan Vantaro"), 852, 5160, 0, 0, {19.8, Palette::Blue});
    m_bar = new RoundedShape(this, QColor(0, 0, 0xC0), Palette::Yellow, 1, false);
    m_bar->setGeometry(Units::rect(60, 5160, 7008, 528));
    for (int i = 0; i < Round::Actions; ++i) {
        m_actionButtons[i] = picture(ButtonLefts[i], 5196, 1068, 456, true);
        m_actionButtons[i]->setPressedLook(raised(i), pressed(i));
        connect(m_actionButtons[i], &PictureBox::clicked, this, [this, i] { buttonClicked(i); });
    }
    m_seriesProgress = new ProgressBox(this, QColor(192, 255, 255), QColor(0, 0, 0xC0));
    m_seriesProgress->setGeometry(Units::rect(72, 5172, 6972, 492));
    m_seriesProgress->setFont(ScreenFont::font(10.2));
    m_seriesProgress->hide();

    for (PictureBox* up : {m_betUp, m_faster})
        up->setPressedLook(QStringLiteral("UP"), QStringLiteral("UP2"));
    for (PictureBox* down : {m_betDown, m_slower})
        down->setPressedLook(QStringLiteral("DOWN"), QStringLiteral("DOWN2"));
    m_betUp->setPicture(QStringLiteral("UP"));
    m_betDown->setPicture(QStringLiteral("DOWN"));
    m_faster->setPicture(QStringLiteral("UP"));
    m_slower->setPicture(QStringLiteral("DOWN"));
    m_speedPlate->setPicture(QStringLiteral("MIDDLE"));
    m_speedPlate->setFocusPolicy(Qt::NoFocus);  // the plate behind the level presses nothing
    m_helpButton->setPicture(QStringLiteral("HELP"));
    m_helpButton->setPressedLook(QStringLiteral("HELP"), QStringLiteral("HELP2"));
    connect(m_betUp, &PictureBox::clicked, &m_round, [this] { m_round.betArrow(0); });
    connect(m_betDown, &PictureBox::clicked, &m_round, [this] { m_round.betArrow(1); });
    connect(m_faster, &PictureBox::clicked, &m_round, [this] { m_round.speedArrow(0); });
    connect(m_slower, &PictureBox::clicked, &m_round, [this] { m_round.speedArrow(1); });
    connect(m_speedPlate, &PictureBox::clicked, &m_round, [this] { m_round.speedArrow(2); });
    connect(m_helpButton, &PictureBox::clicked, this, &frmCard::helpRequested);

    m_blinkTimer = new BlinkTimer(this, Blink::TickMilliseconds,
                                  {[this] { blinkTick(); }, [this] { return Blink::ticksToNextChange(m_state.BlinkCount); },
                                   [this] { m_state.advanceBlink(); }});

    // During an auto play series the keyboard waits on the screen itself, where only F10 counts.
    connect(&m_round, &Round::seriesRunningChanged, this, [this](bool running) {
        if (running)
            setFocus(Qt::OtherFocusReason);
    });
}

void frmCard::nameControls()
{
    // The names of the forms, for finding a control; the screen reader's names, for hearing it.
    const std::vector<std::pair<QObject*, const char*>> named = {
        {m_title, "lblTitle"},          {m_creditsHeading, "lblCredits"}, {m_credits, "credits"},
        {m_betHeading, "lblCoinsPlayed"}, {m_bet, "coinsPlayed"},       {m_betUp, "Image2(0)"},
        {m_betDown, "Image2(1)"},       {m_faster, "speed(0)"},         {m_slower, "speed(1)"},
        {m_speedPlate, "speed(2)"},     {m_speedLevel, "fast"},         {m_speedName, "lblSpeed"},
        {m_helpButton, "Image3"},       {m_soundSwitch, "imgSound"},    {m_status, "lblDrawing"},
        {m_hitCount, "hitsshow"},       {m_hitsWord, "hitsshowit"},     {m_payHitsHeading, "lblHits"},
        {m_payWinHeading, "lblWin"},    {m_bar, "Shape1"},              {m_blurb, "lblBlurb"},
        {m_seriesProgress, "picProg"},  {m_blinkTimer, "Timer2"}};
    for (const auto& [control, name] : named)
        control->setObjectName(QLatin1String(name));
    for (int i = 0; i < 7; ++i) {
        m_payHits[i]->setObjectName(indexed("ifHit", i));
        m_payWins[i]->setObjectName(indexed("WillWin", i));
    }
    for (int n = 1; n <= 80; ++n)
        m_tiles[n]->setObjectName(indexed("Image1", n));
    static const std::array<const char*, 6> buttonNames = {"Exit", "Statistics", "New card", "Edit card",
                                                           "Auto play", "Play"};
    for (int i = 0; i < Round::Actions; ++i) {
        m_actionButtons[i]->setObjectName(indexed("buttons", i));
        m_actionButtons[i]->setAccessibleName(QString::fromLatin1(buttonNames[i]));
    }
    m_betUp->setAccessibleName(QStringLiteral("Raise the bet"));
    m_betDown->setAccessibleName(QStringLiteral("Lower the bet"));
    m_faster->setAccessibleName(QStringLiteral("Faster"));
    m_slower->setAccessibleName(QStringLiteral("Slower"));
    m_speedPlate->setAccessibleName(QStringLiteral("Speed level"));
    m_helpButton->setAccessibleName(QStringLiteral("Help"));
}

void frmCard::orderTabs()
{
    // The card, the six buttons, the bet arrows, the speed arrows, HELP, the speaker.
    std::vector<QWidget*> order(m_tiles.begin() + 1, m_tiles.end());
    order.insert(order.end(), m_actionButtons.begin(), m_actionButtons.end());
    order.insert(order.end(), {m_betUp, m_betDown, m_faster, m_slower, m_helpButton, m_soundSwitch});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmCard::connectRound()
{
    connect(&m_round, &Round::variantChanged, this, &frmCard::showVariant);
    connect(&m_round, &Round::tileChanged, this, &frmCard::showTile);
    connect(&m_round, &Round::lockChanged, this, &frmCard::showLock);
    connect(&m_round, &Round::creditsChanged, this, &frmCard::showCredits);
    connect(&m_round, &Round::betChanged, this, &frmCard::showBet);
    connect(&m_round, &Round::speedChanged, this, &frmCard::showSpeed);
    connect(&m_round, &Round::payTableChanged, this, &frmCard::showPayTable);
    connect(&m_round, &Round::offerChanged, this, &frmCard::showOffer);
    connect(&m_round, &Round::statusChanged, this, &frmCard::showStatus);
    connect(&m_round, &Round::drawStarted, this, &frmCard::drawStarted);
    connect(&m_round, &Round::gameOver, this, &frmCard::gameOver);
    connect(&m_round, &Round::refused, this, [] { QApplication::beep(); });
    connect(&m_round, &Round::blinkingChanged, this, [this](bool blinking) {
        if (blinking)
            m_blinkTimer->start();
        else
            m_blinkTimer->stop();
    });
    connect(&m_round, &Round::exitRequested, this, &frmCard::exitScreen);
    connect(&m_round, &Round::statsRequested, this, &frmCard::statsRequested);
    connect(&m_round, &Round::autoPlayRequested, this, &frmCard::autoPlayRequested);
}

// ---- What the round says, shown -----------------------------------------------------------------

void frmCard::showVariant()
{
    const QString& title = m_round.card().variant->title;
    Controls::setCaption(m_title, title);
    setWindowTitle(QLatin1Char(' ') + title);
}

void frmCard::showTile(int n)
{
    const QString& picture = m_round.tilePicture(n);
    m_tiles[n]->setPicture(picture);
    // What a screen reader says of the tile follows its state.
    QString name = QStringLiteral("Number %1").arg(n);
    const CardState state = m_round.card().NumberStates[n];
    if (picture.startsWith(QLatin1String("WILD")))
        name += QStringLiteral(", wild ball");
    else if (state == CardState::Picked)
        name += QStringLiteral(", picked");
    else if (state == CardState::Hit)
        name += QStringLiteral(", hit");
    else if (state == CardState::DrawnNotPicked)
        name += QStringLiteral(", drawn");
    m_tiles[n]->setAccessibleName(name);
}

void frmCard::showLock(bool locked)
{
    for (int n = 1; n <= 80; ++n)
        m_tiles[n]->setEnabled(!locked);
}

QString frmCard::creditsCaption() const { return creditsText(m_round.card().credits); }

void frmCard::showCredits(qint64 credits) { Controls::setCaption(m_credits, creditsText(credits)); }

void frmCard::showBet(int bet) { Controls::setCaption(m_bet, QString::number(bet)); }

void frmCard::showSpeed(int level)
{
    Controls::setCaption(m_speedLevel, QString::number(level));
    Controls::setCaption(m_speedName, Speed::name(level));
}

void frmCard::showPayTable()
{
    const CardModel& card = m_round.card();
    const GameVariant& variant = *card.variant;
    const PayRows& rows = m_round.payRows();
    for (int i = 0; i < PayRows::Count; ++i) {
        const PayRows::Row& row = rows[i];
        if (row.visible) {
            Controls::setCaption(m_payHits[i], QString::number(row.hits));
            Controls::setCaption(m_payWins[i], QString::number(row.win));
            // The row's exact chance, for the spots and the game shown.
            const QString chance = Odds::chanceText(Odds::ofHits(variant, card.PickCount, int(row.hits)));
            m_payHits[i]->setToolTip(chance);
            m_payWins[i]->setToolTip(chance);
        }
        m_payHits[i]->setVisible(row.visible);
        m_payWins[i]->setVisible(row.visible);
    }
    const bool table = !PayTable::list(variant, card.PickCount).empty();
    const QString odds = table ? QStringLiteral("Wins %1\n%2")
                                     .arg(Odds::chanceText(Odds::ofAnyWin(variant, card.PickCount)),
                                          Odds::returnText(Odds::returnToPlayer(variant, card.PickCount)))
                               : QString();
    m_payHitsHeading->setToolTip(odds);
    m_payWinHeading->setToolTip(odds);
}

void frmCard::showOffer()
{
    const Round::Offer& offer = m_round.offer();
    for (int i = 0; i < Round::Actions; ++i)
        m_actionButtons[i]->setVisible(offer.actions[std::size_t(i)]);
    m_bar->setVisible(offer.bar);
    for (QWidget* control : {static_cast<QWidget*>(m_speedName), static_cast<QWidget*>(m_speedLevel),
                             static_cast<QWidget*>(m_faster), static_cast<QWidget*>(m_slower),
                             static_cast<QWidget*>(m_speedPlate), static_cast<QWidget*>(m_helpButton)})
        control->setVisible(offer.playControls);
    m_betUp->setVisible(offer.playControls && offer.betArrows.up);
    m_betDown->setVisible(offer.playControls && offer.betArrows.down);
    m_hitCount->setVisible(offer.hits);
    m_hitsWord->setVisible(offer.hits);
}

void frmCard::showStatus()
{
    Controls::setCaption(m_status, m_round.status());
    Controls::setCaption(m_hitCount, QString::number(m_round.card().HitCount));
}

void frmCard::drawStarted()
{
    for (QLabel* label : {m_status, m_hitCount, m_hitsWord})
        Controls::setTextColor(label, Palette::Yellow);
    // While the card is locked and the buttons are away the keyboard waits on the screen itself,
    // where Space and Return may cut a count-up short.
    setFocus(Qt::OtherFocusReason);
}

void frmCard::gameOver()
{
    // The game is over and the buttons are back: the keyboard goes to PLAY, or to EXIT where no
    // game can follow, unless the player has put it somewhere meanwhile.
    QWidget* focus = focusWidget();
    if (focus && focus != this)
        return;
    for (Round::Action action : {Round::Play, Round::Exit}) {
        if (m_round.offers(action)) {
            m_actionButtons[action]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void frmCard::showSeriesProgress(const std::function<void(ProgressBox&)>& draw)
{
    m_seriesProgress->setEnabled(true);
    m_seriesProgress->show();
    m_seriesProgress->raise();
    if (draw)
        draw(*m_seriesProgress);
}

void frmCard::hideSeriesProgress() { m_seriesProgress->hide(); }

// ---- The player ---------------------------------------------------------------------------------

void frmCard::buttonClicked(int index)
{
    // NEW and EDIT pressed from the keyboard lead back to the card to pick.
    const bool fromKeyboard = m_actionButtons[index]->hasFocus();
    m_round.press(Round::Action(index));
    if (fromKeyboard && (index == Round::New || index == Round::Edit))
        focusCard();
}

void frmCard::tileFocused(int n)
{
    m_tiles[m_focusNumber]->setFocusPolicy(Qt::ClickFocus);
    m_focusNumber = n;
    m_tiles[n]->setFocusPolicy(Qt::StrongFocus);
}

void frmCard::focusCard()
{
    // The tile widget itself takes the focus, so a screen reader says its name.
    if (!m_round.isLocked())
        m_tiles[m_focusNumber]->setFocus(Qt::OtherFocusReason);
}

void frmCard::blinkTick()
{
    const int wild = m_round.card().DrawnBalls[BallDraw::Balls];
    const bool wildBall = m_round.wildBallBlinks();
    if (m_state.BlinkCount < 5) {
        for (QLabel* label : {m_status, m_hitCount, m_hitsWord})
            Controls::setTextColor(label, Qt::black);
        if (wildBall)
            m_tiles[wild]->setPicture(QStringLiteral("WILD1"));
    } else if (m_state.BlinkCount > 5) {
        for (QLabel* label : {m_status, m_hitCount, m_hitsWord})
            Controls::setTextColor(label, Palette::Blue);
        if (wildBall)
            m_tiles[wild]->setPicture(QStringLiteral("WILD2"));
    }
    m_state.advanceBlink();
}

void frmCard::exitScreen()
{
    if (m_exited)
        return;
    m_exited = true;
    m_state.saveRecord(this, [this] { emit exited(); });
}

void frmCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_soundSwitch->showState();  // the start screen may have changed it meanwhile
    if (!focusWidget())
        focusCard();
}

bool frmCard::focusNextPrevChild(bool next)
{
    if (m_round.isSeriesRunning())
        return true;
    return QWidget::focusNextPrevChild(next);
}

void frmCard::keyPressEvent(QKeyEvent* event)
{
    if (m_round.isSeriesRunning()) {
        // F10 ends the series after the game that runs; every other key is dropped.
        if (event->key() == Qt::Key_F10)
            emit seriesStopRequested();
        return;
    }
    const bool plain = event->modifiers() == Qt::NoModifier;
    if (event->key() == Qt::Key_Q && plain) {
        m_round.quickPick();
        return;
    }
    if (event->key() == Qt::Key_M && plain) {
        m_soundSwitch->toggle();
        return;
    }
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((returnKey || event->key() == Qt::Key_Space) && m_round.isCountingUp()) {
        m_round.skipCountUp();
        return;
    }
    if (returnKey) {
        // Every other control takes Return itself: here it comes from the card, or from the
        // screen while a game held the keyboard.
        if (m_round.offers(Round::Play))
            m_round.press(Round::Play);
        return;
    }
    const int columns = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    const int rows = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    if (columns || rows) {
        // The arrows move over the card from the tile under the focus; from elsewhere they lead
        // back to it.
        if (m_round.isLocked())
            return;
        if (QApplication::focusWidget() == m_tiles[m_focusNumber])
            tileFocused(Picks::moved(m_focusNumber, columns, rows));
        focusCard();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmCard::mousePressEvent(QMouseEvent* event)
{
    // A locked tile passes its click on to the screen.
    const QRect card = m_tiles[1]->geometry().united(m_tiles[80]->geometry());
    if (event->button() == Qt::LeftButton && m_round.isCountingUp() && card.contains(event->position().toPoint())) {
        m_round.skipCountUp();
        return;
    }
    QWidget::mousePressEvent(event);
}

void frmCard::closeEvent(QCloseEvent* event)
{
    // A close from the window manager is EXIT, where EXIT can be pressed: not during a draw, and
    // not while an auto play series covers the buttons (F10 ends the series first).
    event->ignore();
    if (!m_round.isDrawing() && m_round.offers(Round::Exit) && !m_round.isSeriesRunning())
        m_round.press(Round::Exit);
}
