#include "frmCard.h"

#include "CardSwitch.h"
#include "DrawProgress.h"
#include "Odds.h"
#include "PayTable.h"
#include "Picks.h"
#include "SeriesProgress.h"
#include "Speed.h"
#include "TicketOdds.h"
#include "TileName.h"

#include "core/Blink.h"
#include "core/BlinkColours.h"
#include "core/ProgramState.h"
#include "resources/Cursors.h"
#include "system/CardNumbers.h"
#include "widgets/BlinkTimer.h"
#include "widgets/Controls.h"
#include "widgets/Palette.h"
#include "widgets/PictureBox.h"
#include "widgets/Placement.h"
#include "widgets/ProgressBox.h"
#include "widgets/RoundedShape.h"
#include "widgets/SoundSwitch.h"
#include "widgets/WavePlayer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QShowEvent>

frmCard::frmCard(ProgramState& state)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_state(state)
    , m_round(state.session(), state.random(), state.pacing(), this)
{
    m_form.setupUi(this, state.sounds());
    state.sounds().prepare();  // at the latest now, so that no PLAY waits for the sound to be ready
    m_blinkTimer = new BlinkTimer(this, Blink::TickMilliseconds,
                                  [this] { return Blink::ticksToNextChange(m_state.blink().count()); });
    connect(m_blinkTimer, &BlinkTimer::ticked, this, &frmCard::blinkTick);
    connect(m_blinkTimer, &BlinkTimer::tickSkipped, this, [this] { m_state.blink().advance(); });
    m_blinkTimer->setObjectName(QStringLiteral("Timer2"));

    // Form_Load.
    setCursor(Cursors::hand());
    Controls::shapeForm(this, 7116, 5748, Qt::black);
    for (int i = 0; i < 7; ++i) {
        m_form.payHits[i]->hide();
        m_form.payWins[i]->hide();
    }
    for (int n = 1; n <= CardNumbers; ++n)
        showTile(n);
    showStatus();
    showOffer();
    connectControls();
    connectRound();
    addKeys();
    tileFocused(1);
    m_form.tiles[1]->setFocus(Qt::OtherFocusReason);
    Placement::centreOnScreen(this);
}

frmCard::~frmCard() = default;

void frmCard::connectControls()
{
    for (int n = 1; n <= CardNumbers; ++n) {
        connect(m_form.tiles[n], &PictureBox::clicked, &m_round, [this, n] { m_round.toggle(n); });
        connect(m_form.tiles[n], &PictureBox::focused, this, [this, n] { tileFocused(n); });
    }
    for (int i = 0; i < Round::Actions; ++i)
        connect(m_form.actionButtons[i], &PictureBox::clicked, this, [this, i] { buttonClicked(i); });
    connect(m_form.betUp, &PictureBox::clicked, &m_round, [this] { m_round.betArrow(0); });
    connect(m_form.betDown, &PictureBox::clicked, &m_round, [this] { m_round.betArrow(1); });
    connect(m_form.faster, &PictureBox::clicked, &m_round, [this] { m_round.speedArrow(0); });
    connect(m_form.slower, &PictureBox::clicked, &m_round, [this] { m_round.speedArrow(1); });
    connect(m_form.speedPlate, &PictureBox::clicked, &m_round, [this] { m_round.speedArrow(2); });
    connect(m_form.helpButton, &PictureBox::clicked, this, &frmCard::helpRequested);
    connect(m_form.recallButton, &PictureBox::clicked, this, &frmCard::recallRequested);
    connect(m_form.cardSwitch, &CardSwitch::chosen, &m_round, &Round::markCard);
}

void frmCard::addKeys()
{
    // The card's own keys, wherever the keyboard is on it: Q picks for the player, M mutes and R
    // recalls the kept games (where RECALL is offered), except while a series runs, when F10 alone
    // counts: it ends the series after the game that runs.
    auto* quickPick = new QShortcut(QKeySequence(Qt::Key_Q), this);
    auto* mute = new QShortcut(QKeySequence(Qt::Key_M), this);
    auto* recall = new QShortcut(QKeySequence(Qt::Key_R), this);
    auto* stopSeries = new QShortcut(QKeySequence(Qt::Key_F10), this);
    stopSeries->setEnabled(false);
    connect(quickPick, &QShortcut::activated, &m_round, &Round::quickPick);
    connect(mute, &QShortcut::activated, m_form.soundSwitch, &SoundSwitch::toggle);
    connect(recall, &QShortcut::activated, this, [this] {
        if (m_round.offer().playControls)
            emit recallRequested();
    });
    connect(stopSeries, &QShortcut::activated, &m_round, &Round::stopSeries);
    // 1 to 4: the card to mark.
    std::array<QShortcut*, CardSwitch::Cards> cardKeys{};
    for (int card = 0; card < CardSwitch::Cards; ++card) {
        cardKeys[std::size_t(card)] = new QShortcut(QKeySequence(Qt::Key_1 + card), this);
        connect(cardKeys[std::size_t(card)], &QShortcut::activated, &m_round, [this, card] { m_round.markCard(card); });
    }
    connect(&m_round, &Round::seriesRunningChanged, this,
            [quickPick, mute, recall, stopSeries, cardKeys](bool running) {
                quickPick->setEnabled(!running);
                mute->setEnabled(!running);
                recall->setEnabled(!running);
                stopSeries->setEnabled(running);
                for (QShortcut* key : cardKeys)
                    key->setEnabled(!running);
            });
}

void frmCard::connectRound()
{
    connect(&m_round, &Round::variantChanged, this, &frmCard::showVariant);
    connect(&m_round, &Round::variantChanged, this, &frmCard::showTicket);
    connect(&m_round, &Round::ticketChanged, this, &frmCard::showTicket);
    connect(&m_round, &Round::markedCardChanged, this, &frmCard::showTicket);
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
    connect(&m_round, &Round::sound, this, [this](Sounds::Sound sound) { m_state.sounds().play(sound); });
    connect(&m_round, &Round::saveFailed, this,
            [this](const Session::News& news) { m_state.saveBoxes().tell(this, news); });
    connect(&m_round, &Round::blinkingChanged, this, [this](bool blinking) {
        if (blinking)
            m_blinkTimer->start();
        else
            m_blinkTimer->stop();
    });
    // During an auto play series the keyboard waits on the screen itself, where only F10 counts.
    connect(&m_round, &Round::seriesRunningChanged, this, [this](bool running) {
        if (running)
            setFocus(Qt::OtherFocusReason);
    });
    // Qt sends the X server one repaint as the rectangle around all that changed since the last:
    // PLAY's few small changes, far apart, would go as most of the window. Each change the round
    // says goes out as its own repaint instead, once shown.
    const auto sendChanges = [this] { sendChangesNow(); };
    connect(&m_round, &Round::tileChanged, this, sendChanges);
    connect(&m_round, &Round::creditsChanged, this, sendChanges);
    connect(&m_round, &Round::offerChanged, this, sendChanges);
    connect(&m_round, &Round::statusChanged, this, sendChanges);
    connect(&m_round, &Round::drawStarted, this, sendChanges);
    connect(&m_round, &Round::seriesProgressShown, this, &frmCard::showSeriesProgress);
    connect(&m_round, &Round::seriesProgressHidden, m_form.seriesProgress, &QWidget::hide);
    connect(&m_round, &Round::exitRequested, this, &frmCard::exitScreen);
    connect(&m_round, &Round::statsRequested, this, &frmCard::statsRequested);
    connect(&m_round, &Round::autoPlayRequested, this, &frmCard::autoPlayRequested);
}

// ---- What the round says, shown -----------------------------------------------------------------

void frmCard::showVariant()
{
    const QString title = GameVariants::shownTitle(*m_round.card().variant);
    Controls::setCaption(m_form.title, title);
    setWindowTitle(QLatin1Char(' ') + title);
}

void frmCard::showTile(int n)
{
    const QString& picture = m_round.tilePicture(n);
    m_form.tiles[n]->setPicture(picture);
    // What a screen reader says of the tile follows its state, which its picture shows.
    m_form.tiles[n]->setAccessibleName(tileName(n, picture));
}

void frmCard::showTicket()
{
    const Ticket& ticket = m_round.ticket();
    const int marked = m_round.markedCard();
    m_form.cardSwitch->setMarked(marked);
    unsigned playing = 0;
    for (const int card : ticket.playingCards())
        playing |= 1u << card;
    m_form.cardSwitch->setPlaying(playing);
    // The other cards' numbers, each card in its corner of the tile and its colour.
    for (int n = 1; n <= CardNumbers; ++n) {
        const unsigned cards = ticket.cardsHolding(n);
        PictureBox::Corners corners{};
        for (int card = 0; card < Ticket::Cards; ++card) {
            if (card != marked && ((cards >> card) & 1u))
                corners[std::size_t(card)] = CardSwitch::colour(card);
        }
        m_form.tiles[n]->setCornerMarks(corners);
    }
    const TicketOdds::Figures odds = TicketOdds::of(*m_round.card().variant, ticket);
    //: %1 the card being marked; %2 the chance that the whole ticket pays anything, %3 what it pays back
    m_form.cardSwitch->setToolTip(
        tr("Marking card %1 (keys 1 to 4)\nThe whole ticket wins %2\n%3")
            .arg(marked + 1)
            .arg(ticket.playingCount() > 0 ? Odds::chanceText(odds.anyWin) : tr("nothing: no card plays"),
                 ticket.playingCount() > 0 ? Odds::returnText(odds.returnToPlayer) : QString()));
}

void frmCard::showLock(bool locked)
{
    for (int n = 1; n <= CardNumbers; ++n)
        m_form.tiles[n]->setLocked(locked);
}

void frmCard::sendChangesNow()
{
    // What QWidget::repaint() does for one control: the repaint of what is waiting, at once.
    if (!isVisible())
        return;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
}

void frmCard::showCredits(qint64 credits) { Controls::setCaption(m_form.credits, creditsDigits(credits)); }

void frmCard::showBet(int bet) { Controls::setCaption(m_form.bet, QString::number(bet)); }

void frmCard::showSpeed(int level)
{
    Controls::setCaption(m_form.speedLevel, QString::number(level));
    Controls::setCaption(m_form.speedName, Speed::name(level));
}

void frmCard::showPayTable()
{
    const CardModel& card = m_round.card();
    const GameVariant& variant = *card.variant;
    const PayRows& rows = m_round.payRows();
    for (int i = 0; i < PayRows::Count; ++i) {
        const PayRows::Row& row = rows[i];
        if (row.visible) {
            Controls::setCaption(m_form.payHits[i], QString::number(row.hits));
            Controls::setCaption(m_form.payWins[i], QString::number(row.win));
            // The row's exact chance, for the spots and the game shown.
            const QString chance = Odds::chanceText(Odds::ofHits(variant, card.PickCount, int(row.hits)));
            m_form.payHits[i]->setToolTip(chance);
            m_form.payWins[i]->setToolTip(chance);
        }
        m_form.payHits[i]->setVisible(row.visible);
        m_form.payWins[i]->setVisible(row.visible);
    }
    const bool table = !PayTable::list(variant, card.PickCount).empty();
    //: %1 the chance of any win, %2 what the table pays back
    const QString odds = table ? tr("Wins %1\n%2")
                                     .arg(Odds::chanceText(Odds::ofAnyWin(variant, card.PickCount)),
                                          Odds::returnText(Odds::returnToPlayer(variant, card.PickCount)))
                               : QString();
    m_form.payHitsHeading->setToolTip(odds);
    m_form.payWinHeading->setToolTip(odds);
}

void frmCard::showOffer()
{
    const Round::Offer& offer = m_round.offer();
    // A control with the keyboard hands it to the screen before it goes: passed along the Tab
    // chain, it would frame a control far off for a moment.
    const auto show = [this](QWidget* control, bool visible) {
        if (!visible && control->hasFocus())
            setFocus(Qt::OtherFocusReason);
        control->setVisible(visible);
    };
    for (int i = 0; i < Round::Actions; ++i)
        show(m_form.actionButtons[i], offer.actions[std::size_t(i)]);
    m_form.bar->setVisible(offer.bar);
    sendChangesNow();  // the strip at the bottom apart from the controls at the top
    for (QWidget* control : {static_cast<QWidget*>(m_form.speedName), static_cast<QWidget*>(m_form.speedLevel),
                             static_cast<QWidget*>(m_form.faster), static_cast<QWidget*>(m_form.slower),
                             static_cast<QWidget*>(m_form.speedPlate), static_cast<QWidget*>(m_form.helpButton),
                             static_cast<QWidget*>(m_form.recallButton)})
        show(control, offer.playControls);
    show(m_form.betUp, offer.playControls && offer.betArrows.up);
    show(m_form.betDown, offer.playControls && offer.betArrows.down);
    const bool several = !m_round.isDrawing() && m_round.lastCards().size() > 1;
    m_form.hitCount->setVisible(offer.hits && !several);
    m_form.hitsWord->setVisible(offer.hits && !several);
}

void frmCard::showStatus()
{
    Controls::setCaption(m_form.status, m_round.status());
    // After a game of several cards the band says the ticket's win, and under it each card's hits
    // and win.
    const QList<TicketSettlement::Card>& cards = m_round.lastCards();
    const bool several = !m_round.isDrawing() && cards.size() > 1;
    if (several) {
        // Short enough for four cards in every language: "Hits/win  1: 3/45  2: 2/15".
        //: before each card's number with its hits and its win, "1: 3/45", after a game of several cards
        QStringList each{tr("Hits/win")};
        for (const TicketSettlement::Card& card : cards)
            each.append(QStringLiteral("%1: %2/%3").arg(card.card + 1).arg(card.hits).arg(card.win));
        Controls::setCaption(m_form.cardsResult, each.join(QStringLiteral("  ")));
    }
    m_form.cardsResult->setVisible(several);
    // Each card's hits are on the line of the cards: the count of the marked card's would repeat one.
    const bool hitsShown = m_round.offer().hits && !several;
    m_form.hitCount->setVisible(hitsShown);
    m_form.hitsWord->setVisible(hitsShown);
    const int hits = m_round.card().HitCount;
    Controls::setCaption(m_form.hitCount, QString::number(hits));
    Controls::setCaption(m_form.hitsWord, CardForm::hitsAfterCount(hits));
}

void frmCard::drawStarted()
{
    for (QLabel* label : {m_form.status, m_form.hitCount, m_form.hitsWord, m_form.cardsResult})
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
            m_form.actionButtons[action]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void frmCard::showSeriesProgress(qint64 game, qint64 total)
{
    m_form.seriesProgress->setEnabled(true);
    m_form.seriesProgress->show();
    m_form.seriesProgress->raise();
    if (game > 0)
        drawProgress(*m_form.seriesProgress, game, total, SeriesProgress::progressText(game, total));
}

// ---- The player ---------------------------------------------------------------------------------

void frmCard::buttonClicked(int index)
{
    // NEW and EDIT pressed from the keyboard lead back to the card to pick.
    const bool fromKeyboard = m_form.actionButtons[index]->hasFocus();
    m_round.press(Round::Action(index));
    if (fromKeyboard && (index == Round::New || index == Round::Edit))
        focusCard();
}

void frmCard::tileFocused(int n)
{
    m_form.tiles[m_focusNumber]->setFocusPolicy(Qt::ClickFocus);
    m_focusNumber = n;
    m_form.tiles[n]->setFocusPolicy(Qt::StrongFocus);
}

void frmCard::focusCard()
{
    // The tile widget itself takes the focus, so a screen reader says its name.
    if (!m_round.isLocked())
        m_form.tiles[m_focusNumber]->setFocus(Qt::OtherFocusReason);
}

void frmCard::blinkTick()
{
    const int wild = m_round.card().DrawnBalls[BallDraw::Balls];
    const bool wildBall = m_round.wildBallBlinks();
    const int count = m_state.blink().count();
    if (const std::optional<QColor> colour = blinkColour(count)) {
        for (QLabel* label : {m_form.status, m_form.hitCount, m_form.hitsWord, m_form.cardsResult})
            Controls::setTextColor(label, *colour);
        if (wildBall)
            m_form.tiles[wild]->setPicture(Blink::lookAt(count) == Blink::Look::First ? QStringLiteral("WILD1")
                                                                                      : QStringLiteral("WILD2"));
    }
    m_state.blink().advance();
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
    m_form.soundSwitch->showState();  // the start screen may have changed it meanwhile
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
    // While a series runs only its F10 counts; every other key is dropped.
    if (m_round.isSeriesRunning())
        return;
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
    if (event->key() == Qt::Key_Escape) {
        // Escape leaves as EXIT does, where there is an EXIT to press.
        if (canExit())
            m_round.press(Round::Exit);
        return;
    }
    const int columns = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    const int rows = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
    if (columns || rows) {
        // The arrows move over the card from the tile under the focus; from elsewhere they lead
        // back to it.
        if (m_round.isLocked())
            return;
        if (QApplication::focusWidget() == m_form.tiles[m_focusNumber])
            tileFocused(Picks::moved(m_focusNumber, columns, rows));
        focusCard();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmCard::mousePressEvent(QMouseEvent* event)
{
    // A locked tile passes its click on to the screen.
    const QRect card = m_form.tiles[1]->geometry().united(m_form.tiles[CardNumbers]->geometry());
    if (event->button() == Qt::LeftButton && m_round.isCountingUp() && card.contains(event->position().toPoint())) {
        m_round.skipCountUp();
        return;
    }
    QWidget::mousePressEvent(event);
}

void frmCard::closeEvent(QCloseEvent* event)
{
    // A close from the window manager is EXIT, where EXIT can be pressed.
    event->ignore();
    if (canExit())
        m_round.press(Round::Exit);
}

bool frmCard::canExit() const
{
    // Not during a draw, and not while an auto play series covers the buttons (F10 ends the
    // series first).
    return !m_round.isDrawing() && m_round.offers(Round::Exit) && !m_round.isSeriesRunning();
}
