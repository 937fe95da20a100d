#include "frmCard.h"

#include "BallDraw.h"
#include "core/Blink.h"
#include "Bet.h"
#include "system/Pacing.h"
#include "system/RandomSource.h"
#include "Odds.h"
#include "PayTable.h"
#include "Picks.h"
#include "Settlement.h"
#include "Speed.h"

#include "core/ProgramState.h"
#include "widgets/BlinkTimer.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/Palette.h"
#include "widgets/Placement.h"
#include "widgets/ProgressBox.h"
#include "widgets/RoundedShape.h"
#include "widgets/SoundSwitch.h"
#include "system/ScreenFont.h"
#include "system/Units.h"
#include "resources/Cursors.h"
#include "resources/Pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {


constexpr std::array<int, 7> RowTops = {3240, 3492, 3744, 4008, 4260, 4512, 4764};
constexpr std::array<int, 6> ButtonLefts = {108, 1272, 2436, 3612, 4776, 5940};
const std::array<QString, 6> ButtonNames = {QStringLiteral("EX"), QStringLiteral("ST"),
                                            QStringLiteral("NE"), QStringLiteral("ED"),
                                            QStringLiteral("AU"), QStringLiteral("PL")};

QString raised(int button) { return ButtonNames[button] + QLatin1Char('1'); }
QString pressed(int button) { return ButtonNames[button] + QLatin1Char('2'); }

QString creditsText(qint64 value)
{
    // At least seven digits with leading zeros; a minus sign before the digits.
    const QString digits = QString::number(value < 0 ? -value : value).rightJustified(7, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace

frmCard::frmCard(ProgramState& state)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
{
    Controls::shapeForm(this, 7116, 5748, QColor(192, 192, 192));
    const Controls::TextLook small{10.2, Palette::Yellow};

    lblTitle = Controls::label(this, QString(), 1488, 0, 0, 0, {19.8, Palette::Yellow});
    lblCredits = Controls::label(this, QStringLiteral("Credits"), 5376, 108, 0, 0, small);
    Controls::TextLook right = small;
    right.alignment = Qt::AlignRight | Qt::AlignTop;
    credits = Controls::label(this, QStringLiteral("0000400"), 5328, 444, 876, 288, right);
    lblCoinsPlayed = Controls::label(this, QStringLiteral("Bet"), 5328, 768, 0, 0, small);
    coinsPlayed = Controls::label(this, QStringLiteral("1"), 6084, 780, 0, 0, small);

    Image2[0] = new PictureBox(this);
    Image2[0]->setGeometry(Units::rect(6408, 276, 432, 432));
    Image2[1] = new PictureBox(this);
    Image2[1]->setGeometry(Units::rect(6408, 708, 432, 432));
    const std::array<int, 3> speedTops = {1176, 1920, 1584};
    for (int i = 0; i < 3; ++i) {
        speed[i] = new PictureBox(this);
        speed[i]->setGeometry(Units::rect(5352, speedTops[i], 432, 432));
    }
    fast = Controls::label(this, QStringLiteral("3"), 5496, 1596, 0, 0, {12, Qt::black, true});
    lblSpeed = Controls::label(this, QStringLiteral("Medium"), 5184, 2400, 756, 288,
                               {9, Palette::Yellow, true, false, Qt::AlignHCenter | Qt::AlignTop});
    Image3 = new PictureBox(this, true);
    Image3->setGeometry(Units::rect(6264, 1608, 648, 312));
    imgSound = new SoundSwitch(this, m_state.sounds);
    imgSound->setGeometry(Units::rect(5868, 1608, 312, 312));

    lblDrawing = Controls::label(this, QStringLiteral("Drawing Keno Ball Number"), 288, 2604, 0, 0, {12, Palette::Yellow});
    hitsshow = Controls::label(this, QStringLiteral("0"), 4008, 2628, 276, 288, right);
    hitsshowit = Controls::label(this, QStringLiteral("Hits"), 4368, 2628, 0, 0, small);
    lblHits = Controls::label(this, QStringLiteral("Hits"), 5400, 2940, 0, 0, small);
    lblWin = Controls::label(this, QStringLiteral("Win"), 6096, 2940, 0, 0, small);
    for (int i = 0; i < 7; ++i) {
        ifHit[i] = Controls::label(this, QStringLiteral("0"), 5532, RowTops[i], 0, 0, small);
        WillWin[i] = Controls::label(this, QStringLiteral("0000"), 6036, RowTops[i], 480, 288, right);
    }
    // The pay rows and their title tell their odds when the pointer rests on them.
    for (QLabel* odds : {lblHits, lblWin})
        Controls::takePointer(odds);
    for (int i = 0; i < 7; ++i) {
        Controls::takePointer(ifHit[i]);
        Controls::takePointer(WillWin[i]);
    }

    for (int n = 1; n <= 80; ++n) {
        const int row = (n - 1) / 10;
        const int column = (n - 1) % 10;
        const int top = row < 4 ? 600 + 480 * row : 3036 + 480 * (row - 4);
        Image1[n] = new PictureBox(this);
        Image1[n]->setGeometry(Units::rect(156 + 480 * column, top, 480, 480));
        // One tile of the card is a stop of Tab, the one under the focus; a click focuses any.
        // Return on the card plays, it does not pick.
        Image1[n]->setFocusPolicy(Qt::ClickFocus);
        Image1[n]->setPressedByReturn(false);
        connect(Image1[n], &PictureBox::clicked, this, [this, n] { tileClicked(n); });
        connect(Image1[n], &PictureBox::focused, this, [this, n] { tileFocused(n); });
    }

    // The bottom strip, from the bottom up: the blurb, the bar, the buttons, the progress box.
    lblBlurb = Controls::label(this, QStringLiteral("Quorvan Vantaro"), 852, 5160, 0, 0, {19.8, Palette::Blue});
    Shape1 = new RoundedShape(this, QColor(0, 0, 0xC0), Palette::Yellow, 1, false);
    Shape1->setGeometry(Units::rect(60, 5160, 7008, 528));
    for (int i = 0; i < 6; ++i) {
        buttons[i] = new PictureBox(this, true);
        buttons[i]->setGeometry(Units::rect(ButtonLefts[i], 5196, 1068, 456));
        buttons[i]->setPressedLook(raised(i), pressed(i));
        connect(buttons[i], &PictureBox::clicked, this, [this, i] { buttonClicked(i); });
    }
    picProg = new ProgressBox(this, QColor(192, 255, 255), QColor(0, 0, 0xC0));
    picProg->setGeometry(Units::rect(72, 5172, 6972, 492));
    picProg->setFont(ScreenFont::font(10.2));
    picProg->hide();

    for (int i = 0; i < 2; ++i) {
        const QString up = i == 0 ? QStringLiteral("UP") : QStringLiteral("DOWN");
        Image2[i]->setPressedLook(up, up + QLatin1Char('2'));
        connect(Image2[i], &PictureBox::clicked, this, [this, i] { betArrowClicked(i); });
        speed[i]->setPressedLook(up, up + QLatin1Char('2'));
    }
    for (int i = 0; i < 3; ++i)
        connect(speed[i], &PictureBox::clicked, this, [this, i] { speedArrowClicked(i); });
    speed[2]->setFocusPolicy(Qt::NoFocus);  // the plate behind the level presses nothing
    Image3->setPressedLook(QStringLiteral("HELP"), QStringLiteral("HELP2"));
    connect(Image3, &PictureBox::clicked, this, [this] {
        if (openHelp)
            openHelp(*this);
    });

    Timer2 = new BlinkTimer(this, Blink::TickMilliseconds,
                            {[this] { blinkTick(); },
                             [this] { return Blink::ticksToNextChange(m_state.BlinkCount); },
                             [this] { m_state.advanceBlink(); }});
    Timer3 = new QTimer(this);
    Timer3->setInterval(35);
    connect(Timer3, &QTimer::timeout, this, &frmCard::countUpTick);

    // Form_Load.
    setCursor(Cursors::hand());
    WildBlinking = false;
    Controls::shapeForm(this, 7116, 5748, Qt::black);
    Controls::setCaption(lblDrawing, QStringLiteral("Good Luck!"));
    speed[0]->setPicture(QStringLiteral("UP"));
    speed[1]->setPicture(QStringLiteral("DOWN"));
    speed[2]->setPicture(QStringLiteral("MIDDLE"));
    Image3->setPicture(QStringLiteral("HELP"));
    Image2[0]->setPicture(QStringLiteral("UP"));
    Image2[1]->setPicture(QStringLiteral("DOWN"));
    for (int i = 0; i < 6; ++i)
        buttons[i]->setPicture(raised(i));
    for (int i = 0; i < 7; ++i)
        showRow(i, false);
    model.PickCount = 0;
    model.ClearNumberStates();
    for (int n = 1; n <= 80; ++n)
        showTile(n, Pictures::number(n));
    offerPlayButtons(false);
    nameControls();
    orderTabs();
    tileFocused(1);
    Image1[1]->setFocus(Qt::OtherFocusReason);
    Placement::centreOnScreen(this);
}

frmCard::~frmCard() = default;

void frmCard::nameControls()
{
    static const std::array<const char*, 6> buttonNames = {"Exit", "Statistics", "New card", "Edit card",
                                                           "Auto play", "Play"};
    for (int i = 0; i < 6; ++i)
        buttons[i]->setAccessibleName(QString::fromLatin1(buttonNames[i]));
    Image2[0]->setAccessibleName(QStringLiteral("Raise the bet"));
    Image2[1]->setAccessibleName(QStringLiteral("Lower the bet"));
    speed[0]->setAccessibleName(QStringLiteral("Faster"));
    speed[1]->setAccessibleName(QStringLiteral("Slower"));
    speed[2]->setAccessibleName(QStringLiteral("Speed level"));
    Image3->setAccessibleName(QStringLiteral("Help"));
}

void frmCard::toggleSound()
{
    imgSound->toggle();
}

void frmCard::orderTabs()
{
    // The card, the six buttons, the bet arrows, the speed arrows, HELP, the speaker.
    std::vector<QWidget*> order(Image1.begin() + 1, Image1.end());
    order.insert(order.end(), buttons.begin(), buttons.end());
    order.insert(order.end(), {Image2[0], Image2[1], speed[0], speed[1], Image3, imgSound});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmCard::tileFocused(int n)
{
    Image1[m_focusNumber]->setFocusPolicy(Qt::ClickFocus);
    m_focusNumber = n;
    Image1[n]->setFocusPolicy(Qt::StrongFocus);
}

void frmCard::focusCard()
{
    // The tile widget itself takes the focus, so a screen reader says its name.
    if (!isCardLocked())
        Image1[m_focusNumber]->setFocus(Qt::OtherFocusReason);
}

void frmCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    imgSound->showState();  // the start screen may have changed it meanwhile
    if (!focusWidget())
        focusCard();
}

// ---- The model shown ----------------------------------------------------------------------------

void frmCard::setVariant(const GameVariant& variant)
{
    model.variant = &variant;
    Controls::setCaption(lblTitle, variant.title);
    setWindowTitle(QLatin1Char(' ') + variant.title);
}

QString frmCard::creditsCaption() const { return creditsText(model.credits); }

void frmCard::showCredits(qint64 value)
{
    model.credits = value;
    Controls::setCaption(credits, creditsText(value));
}

void frmCard::setBet(int bet)
{
    model.bet = bet;
    Controls::setCaption(coinsPlayed, QString::number(bet));
}

void frmCard::setSpeedLevel(int level)
{
    model.speedLevel = level;
    Controls::setCaption(fast, QString::number(level));
    ShowSpeedName(level);
}

// ---- modLoad ------------------------------------------------------------------------------------

void frmCard::NewCard()
{
    Timer2->stop();
    for (int n = 1; n <= 80; ++n) {
        model.NumberStates[n] = CardState::NotPicked;
        showTile(n, Pictures::number(n));
        Image1[n]->setEnabled(true);
    }
    model.PickCount = 0;
    hitsshowit->hide();
    hitsshow->hide();
}

void frmCard::ResetDrawMarks()
{
    for (int n = 1; n <= 80; ++n) {
        CardState& state = model.NumberStates[n];
        if (state == CardState::DrawnNotPicked) {
            state = CardState::NotPicked;
            showTile(n, Pictures::number(n));
        } else if (state == CardState::Hit) {
            state = CardState::Picked;
            showTile(n, Pictures::number(200));
        }
    }
}

void frmCard::ShowPlayControls()
{
    lblSpeed->show();
    fast->show();
    for (PictureBox* arrow : speed)
        arrow->show();
    Image2[0]->show();
    Image2[1]->show();
    Image3->show();
    setBetArrows();
}

void frmCard::HidePlayControls()
{
    lblSpeed->hide();
    fast->hide();
    for (PictureBox* arrow : speed)
        arrow->hide();
    Image2[0]->hide();
    Image2[1]->hide();
    Image3->hide();
}

void frmCard::setBetArrows()
{
    setBetArrows({model.bet != Bet::Highest, model.bet != Bet::Lowest});
}

void frmCard::setBetArrows(Bet::Arrows arrows)
{
    Image2[0]->setVisible(arrows.up);
    Image2[1]->setVisible(arrows.down);
}

void frmCard::ShowSpeedName(int level) { Controls::setCaption(lblSpeed, Speed::name(level)); }

void frmCard::ShowPayTable(int spots, int bet)
{
    m_payRows.show(*model.variant, spots, bet);
    for (int i = 0; i < PayRows::Count; ++i) {
        const PayRows::Row& row = m_payRows[i];
        if (row.visible) {
            Controls::setCaption(ifHit[i], QString::number(row.hits));
            Controls::setCaption(WillWin[i], QString::number(row.win));
            // The row's exact chance, for the spots and the game shown.
            const QString chance = Odds::chanceText(Odds::ofHits(*model.variant, spots, int(row.hits)));
            ifHit[i]->setToolTip(chance);
            WillWin[i]->setToolTip(chance);
        }
        showRow(i, row.visible);
    }
    const bool table = !PayTable::list(*model.variant, spots).empty();
    const QString odds = table ? QStringLiteral("Wins %1\n%2")
                                     .arg(Odds::chanceText(Odds::ofAnyWin(*model.variant, spots)),
                                          Odds::returnText(Odds::returnToPlayer(*model.variant, spots)))
                               : QString();
    lblHits->setToolTip(odds);
    lblWin->setToolTip(odds);
}

void frmCard::showRow(int i, bool shown)
{
    ifHit[i]->setVisible(shown);
    WillWin[i]->setVisible(shown);
}

bool frmCard::isOffered(Button button) const { return !buttons[button]->isHidden(); }

bool frmCard::isCountingUp() const { return Timer3->isActive(); }

void frmCard::showSeriesProgress(const std::function<void(ProgressBox&)>& draw)
{
    picProg->setEnabled(true);
    picProg->show();
    picProg->raise();
    if (draw)
        draw(*picProg);
}

void frmCard::hideSeriesProgress() { picProg->hide(); }

void frmCard::showTile(int n, const QString& picture)
{
    Image1[n]->setPicture(picture);
    // What a screen reader says of the tile follows its state.
    QString name = QStringLiteral("Number %1").arg(n);
    if (picture.startsWith(QLatin1String("WILD")))
        name += QStringLiteral(", wild ball");
    else if (model.NumberStates[n] == CardState::Picked)
        name += QStringLiteral(", picked");
    else if (model.NumberStates[n] == CardState::Hit)
        name += QStringLiteral(", hit");
    else if (model.NumberStates[n] == CardState::DrawnNotPicked)
        name += QStringLiteral(", drawn");
    Image1[n]->setAccessibleName(name);
}

bool frmCard::isCardLocked() const { return !Image1[1]->isEnabled(); }

void frmCard::setCardLocked(bool locked)
{
    for (int n = 1; n <= 80; ++n)
        Image1[n]->setEnabled(!locked);
}

void frmCard::offerPlayButtons(bool offered)
{
    for (int i = NEW; i <= PLAY; ++i)
        buttons[i]->setVisible(offered);
}

void frmCard::showButtons(bool shown)
{
    for (PictureBox* button : buttons)
        button->setVisible(shown);
    Shape1->setVisible(shown);
}

// ---- Picking ------------------------------------------------------------------------------------

void frmCard::tileClicked(int n)
{
    if (isCardLocked())
        return;
    if (Picks::toggle(model.NumberStates, model.PickCount, n))
        showTile(n, Pictures::number(model.NumberStates[n] == CardState::Picked ? 200 : n));
    offerPlayButtons(Picks::canPlay(model.PickCount));
    ShowPayTable(model.PickCount, betValue());
}

void frmCard::quickPick()
{
    if (isCardLocked() || isDrawing() || isCountingUp() || !picProg->isHidden())
        return;
    const int count = Picks::quickPickCount(model.PickCount);
    buttonClicked(NEW);
    for (int n : Picks::quickPick(count, m_state.random))
        tileClicked(n);
}

// ---- The buttons --------------------------------------------------------------------------------

void frmCard::buttonClicked(int index)
{
    // NEW and EDIT pressed from the keyboard lead back to the card to pick.
    const bool fromKeyboard = index >= 0 && index < 6 && buttons[index]->hasFocus();
    switch (index) {
    case EXIT:
        exitScreen();
        return;
    case STATS:
        if (openStats)
            openStats(*this);
        break;
    case NEW:
        WildBlinking = false;
        NewCard();
        offerPlayButtons(Picks::canPlay(model.PickCount));
        if (fromKeyboard)
            focusCard();
        break;
    case EDIT:
        WildBlinking = false;
        ResetDrawMarks();
        if (isCardLocked())
            setCardLocked(false);
        if (fromKeyboard)
            focusCard();
        break;
    case AUTO:
        if (openAuto)
            openAuto(*this);
        break;
    case PLAY:
        Play();
        return;  // the game ends the action itself, once it is settled
    default:
        return;
    }
    Timer2->start();
}

void frmCard::exitScreen()
{
    if (m_exited)
        return;
    m_exited = true;
    Timer2->stop();
    Timer3->stop();
    // The record already holds the credits of a count-up still running.
    m_state.saveRecord(this, [this] { emit exited(); });
}

// ---- Bet and speed ------------------------------------------------------------------------------

void frmCard::betArrowClicked(int index)
{
    const Bet::ArrowClick click = Bet::click(betValue(), index);
    if (click.changed)
        setBet(click.bet);
    else
        QApplication::beep();
    const Bet::Arrows arrows = Bet::arrowsFor(click.bet);
    if (index == 0) {
        if (click.bet >= 2)
            Image2[1]->show();
        if (!arrows.up)
            Image2[0]->hide();
    } else {
        if (!arrows.down)
            Image2[1]->hide();
        if (click.bet <= 7)
            Image2[0]->show();
    }
    m_state.PlayerRecord(PlayerRecordTable::BetColumn, PlayerRecordTable::StatsRow) = betValue();
    ShowPayTable(model.PickCount, click.bet);
}

void frmCard::speedArrowClicked(int index)
{
    int level = speedLevel();
    if (level > 1 && index == 1)
        --level;
    else if (level < 5 && index == 0)
        ++level;
    setSpeedLevel(level);
    m_state.PlayerRecord(PlayerRecordTable::SpeedColumn, PlayerRecordTable::StatsRow) = speedLevel();
}

// ---- Keyboard and closing -----------------------------------------------------------------------

void frmCard::keyPressEvent(QKeyEvent* event)
{
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((returnKey || event->key() == Qt::Key_Space) && isCountingUp()) {
        skipCountUp();
        return;
    }
    if (returnKey) {
        // Every other control takes Return itself: here it comes from the card, or from the
        // screen while a game held the keyboard.
        if (isOffered(PLAY))
            buttonClicked(PLAY);
        return;
    }
    if (event->key() == Qt::Key_Q && event->modifiers() == Qt::NoModifier) {
        quickPick();
        return;
    }
    if (event->key() == Qt::Key_M && event->modifiers() == Qt::NoModifier) {
        toggleSound();
        return;
    }
    const int columns = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    const int rows = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    if (columns || rows) {
        // The arrows move over the card from the tile under the focus; from elsewhere they lead
        // back to it.
        if (isCardLocked())
            return;
        if (QApplication::focusWidget() == Image1[m_focusNumber])
            tileFocused(Picks::moved(m_focusNumber, columns, rows));
        focusCard();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmCard::mousePressEvent(QMouseEvent* event)
{
    // A locked tile passes its click on to the screen.
    const QRect card = Image1[1]->geometry().united(Image1[80]->geometry());
    if (event->button() == Qt::LeftButton && isCountingUp() && card.contains(event->position().toPoint())) {
        skipCountUp();
        return;
    }
    QWidget::mousePressEvent(event);
}

void frmCard::closeEvent(QCloseEvent* event)
{
    // A close from the window manager is EXIT, where EXIT can be pressed: not during a draw, and
    // not while an auto play series covers the buttons (F10 ends the series first).
    event->ignore();
    if (!isDrawing() && isOffered(EXIT) && picProg->isHidden())
        exitScreen();
}

// ---- Playing a game -----------------------------------------------------------------------------

void frmCard::Play()
{
    WildBlinking = true;
    Timer2->stop();
    Controls::setTextColor(lblDrawing, Palette::Yellow);
    Controls::setTextColor(hitsshow, Palette::Yellow);
    Controls::setTextColor(hitsshowit, Palette::Yellow);
    hitsshow->show();
    hitsshowit->show();
    Controls::setCaption(hitsshow, QStringLiteral("0"));
    ResetDrawMarks();
    if (!isCardLocked())
        setCardLocked(true);
    showCredits(creditsValue() - betValue());
    // While the card is locked and the buttons are away the keyboard waits on the screen itself,
    // where Space and Return may cut a count-up short.
    setFocus(Qt::OtherFocusReason);
    for (PictureBox* button : buttons)
        button->hide();
    Shape1->hide();
    HidePlayControls();
    m_drawing = std::make_unique<BallDraw>(model.NumberStates, model.DrawnBalls, model.HitCount,
                                           model.PickCount, isWild());
    m_state.pacing.begin();
    drawStep();
}

void frmCard::drawStep()
{
    const BallDraw::Attempt ball = m_drawing->attempt(m_state.random.next());
    if (!ball.rejected) {
        if (ball.hit)
            Controls::setCaption(hitsshow, QString::number(model.HitCount));
        showTile(ball.ball, ball.picture);
        m_state.sounds.play(ball.sound);
        Controls::setCaption(lblDrawing, QStringLiteral("Drawing Keno Ball Number  ") + QString::number(ball.index));
    }
    // PauseForSpeed: after every attempt, a rejected one too, at the level shown now.
    Speed::SpeedInterval(speedLevel(), model.PauseLength);
    const int pause = int(model.PauseLength * 1000.0 + 0.5);
    if (m_drawing->finished())
        m_state.pacing.after(pause, this, [this] { finishGame(); });
    else
        m_state.pacing.after(pause, this, [this] { drawStep(); });
}

void frmCard::finishGame()
{
    m_drawing.reset();
    ShowPlayControls();

    const int bet = betValue();
    const Settlement::Result settled =
        Settlement::SettleGame(m_state.PlayerRecord, m_payRows, model.PickCount, model.HitCount, bet);
    Controls::setCaption(lblDrawing, settled.status);

    model.WinCredits = settled.win;
    xMoney = 0;
    const qint64 left = creditsValue();
    const Settlement::AfterGame next = Settlement::afterGame(left, bet, settled.win);
    if (next.countUp)
        Timer3->start();
    if (next.lowerBet) {
        setBet(*next.lowerBet);
        setBetArrows();
        m_state.PlayerRecord(PlayerRecordTable::BetColumn, PlayerRecordTable::StatsRow) = *next.lowerBet;
        ShowPayTable(model.PickCount, *next.lowerBet);
    }
    if (next.allButtons)
        showButtons(true);
    m_state.PlayerRecord(PlayerRecordTable::CreditsColumn, PlayerRecordTable::StatsRow) = next.recordCredits;
    // The game is on the disk before its win is counted up; the count-up does not wait for it.
    m_state.saveRecordSoon(this);
    if (next.exitAndStats) {
        buttons[EXIT]->show();
        buttons[STATS]->show();
        Shape1->show();
    }
    if (!next.countUp)
        focusAfterGame();
    Timer2->start();
    emit gameSettled();
}

void frmCard::countUpTick()
{
    m_state.sounds.play(Sounds::Sound::Cash);
    ++xMoney;
    showCredits(creditsValue() + 1);
    if (xMoney >= model.WinCredits)
        endCountUp();
}

void frmCard::skipCountUp()
{
    if (!isCountingUp())
        return;
    // What is left is added at once; the cash sound is heard once more, as at the last credit.
    m_state.sounds.play(Sounds::Sound::Cash);
    showCredits(creditsValue() + (model.WinCredits - xMoney));
    xMoney = model.WinCredits;
    endCountUp();
}

void frmCard::endCountUp()
{
    showButtons(true);
    Timer3->stop();
    focusAfterGame();
}

void frmCard::focusAfterGame()
{
    QWidget* focus = focusWidget();
    if (focus && focus != this)
        return;  // the player moved it meanwhile
    for (Button button : {PLAY, EXIT}) {
        if (isOffered(button)) {
            buttons[button]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void frmCard::blinkTick()
{
    const bool wildBall = isWild() && WildBlinking && model.DrawnBalls[20] >= 1 && model.DrawnBalls[20] <= 80;
    if (m_state.BlinkCount < 5) {
        for (QLabel* label : {lblDrawing, hitsshow, hitsshowit})
            Controls::setTextColor(label, Qt::black);
        if (wildBall)
            Image1[model.DrawnBalls[20]]->setPicture(QStringLiteral("WILD1"));
    } else if (m_state.BlinkCount > 5) {
        for (QLabel* label : {lblDrawing, hitsshow, hitsshowit})
            Controls::setTextColor(label, Palette::Blue);
        if (wildBall)
            Image1[model.DrawnBalls[20]]->setPicture(QStringLiteral("WILD2"));
    }
    m_state.advanceBlink();
}
