#include "Round.h"

#include "Picks.h"
#include "Settlement.h"
#include "Speed.h"

#include "core/HistoryFile.h"
#include "system/CardNumbers.h"
#include "system/Pacing.h"
#include "system/RandomSource.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr int CountUpMilliseconds = 35;

// A tile's picture is named by its number: 1..80, 200 (picked), 101..180 (drawn).
QString picture(int number) { return QString::number(number); }

}  // namespace

Round::Round(Session& session, RandomSource& random, Pacing& pacing, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_random(random)
    , m_pacing(pacing)
    , m_countUp(new QTimer(this))
{
    // The saves this round asked for are told to its screen.
    connect(&m_session, &Session::told, this, [this](const Session::News& news, QObject* asker) {
        if (asker == this)
            emit saveFailed(news);
    });
    m_countUp->setObjectName(QStringLiteral("Timer3"));
    m_countUp->setInterval(CountUpMilliseconds);
    connect(m_countUp, &QTimer::timeout, this, &Round::countUpTick);
    for (int n = 1; n <= CardNumbers; ++n)
        m_tiles[std::size_t(n)] = picture(n);
    m_status = tr("Good Luck!");
    m_offer.actions = {true, true, false, false, false, false};
}

Round::~Round() = default;

bool Round::isCountingUp() const { return m_countUp->isActive(); }

bool Round::wildBallBlinks() const
{
    const int wild = m_card.DrawnBalls[BallDraw::Balls];
    return m_card.variant->wildTwentiethBall && m_wildBlinking && wild >= 1 && wild <= CardNumbers;
}

// ---- Setting up ---------------------------------------------------------------------------------

void Round::setVariant(const GameVariant& variant)
{
    m_card.variant = &variant;
    emit variantChanged();
}

void Round::setCredits(qint64 credits)
{
    m_card.credits = credits;
    emit creditsChanged(credits);
}

void Round::setBet(int bet)
{
    m_card.bet = bet;
    emit betChanged(bet);
}

void Round::setBetArrows(Bet::Arrows arrows)
{
    Offer next = m_offer;
    next.betArrows = arrows;
    changed(next);
}

void Round::setSpeedLevel(int level)
{
    m_card.speedLevel = level;
    emit speedChanged(level);
}

void Round::setSeriesRunning(bool running)
{
    if (m_series == running)
        return;
    m_series = running;
    emit seriesRunningChanged(running);
}

void Round::stopSeries()
{
    if (m_series)
        emit seriesStopRequested();
}

void Round::showSeriesProgress() { emit seriesProgressShown(0, 0); }

void Round::showSeriesProgress(qint64 game, qint64 total) { emit seriesProgressShown(game, total); }

void Round::hideSeriesProgress() { emit seriesProgressHidden(); }

// ---- What is shown ------------------------------------------------------------------------------

void Round::changed(const Offer& offer)
{
    const bool same = offer.actions == m_offer.actions && offer.bar == m_offer.bar
                      && offer.playControls == m_offer.playControls && offer.betArrows.up == m_offer.betArrows.up
                      && offer.betArrows.down == m_offer.betArrows.down && offer.hits == m_offer.hits;
    m_offer = offer;
    if (!same)
        emit offerChanged();
}

void Round::setTile(int n, const QString& picture)
{
    m_tiles[std::size_t(n)] = picture;
    emit tileChanged(n);
}

void Round::setStatus(const QString& status)
{
    m_status = status;
    emit statusChanged();
}

void Round::setBlinking(bool blinking) { emit blinkingChanged(blinking); }

void Round::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    emit lockChanged(locked);
}

void Round::showPayTable(int spots, int bet)
{
    m_payRows.show(*m_card.variant, spots, bet);
    emit payTableChanged();
}

void Round::offerPlay(bool offered)
{
    Offer next = m_offer;
    for (int action = New; action <= Play; ++action)
        next.actions[std::size_t(action)] = offered;
    // A ticket the credits do not pay one coin a card is cleared with NEW, not played.
    if (offered && !ticketPlays()) {
        next.actions[Auto] = false;
        next.actions[Play] = false;
    }
    changed(next);
}

bool Round::ticketPlays() const
{
    const int cards = m_ticket.playingCount();
    return cards > 0 && (m_card.credits <= 0 || m_card.credits >= m_ticket.cost(1));
}

void Round::keepMarkedCard()
{
    QList<int> spots;
    for (int n = 1; n <= CardNumbers; ++n) {
        const CardState state = m_card.NumberStates[std::size_t(n)];
        if (state == CardState::Picked || state == CardState::Hit)
            spots.append(n);
    }
    m_ticket.setSpots(m_marked, spots);
    emit ticketChanged();
}

QString Round::markedTile(int n) const
{
    const bool wild = m_card.variant->wildTwentiethBall && n == m_card.DrawnBalls[BallDraw::Balls];
    switch (m_card.NumberStates[std::size_t(n)]) {
    case CardState::Picked:
        return picture(200);
    case CardState::Hit:
        return wild ? QStringLiteral("WILD1") : QStringLiteral("HIT");
    case CardState::DrawnNotPicked:
        return wild ? QStringLiteral("WILD1") : picture(n + 100);
    case CardState::NotPicked:
        break;
    }
    return picture(n);
}

void Round::showAllButtons()
{
    Offer next = m_offer;
    next.actions.fill(true);
    next.bar = true;
    changed(next);
}

// ---- Picking ------------------------------------------------------------------------------------

void Round::markCard(int card)
{
    if (card < 0 || card >= Ticket::Cards || card == m_marked || isDrawing())
        return;
    m_marked = card;
    const CardStates& spots = m_ticket.states(card);
    m_card.PickCount = m_ticket.spotCount(card);
    std::array<bool, CardNumbers + 1> drawn{};
    if (m_drawMarks) {
        for (int place = 1; place <= BallDraw::Balls; ++place) {
            const int ball = m_card.DrawnBalls[std::size_t(place)];
            if (ball >= 1 && ball <= CardNumbers)
                drawn[std::size_t(ball)] = true;
        }
    }
    for (int n = 1; n <= CardNumbers; ++n) {
        const bool picked = spots[std::size_t(n)] == CardState::Picked;
        CardState state = picked ? CardState::Picked : CardState::NotPicked;
        if (drawn[std::size_t(n)])
            state = picked ? CardState::Hit : CardState::DrawnNotPicked;
        m_card.NumberStates[std::size_t(n)] = state;
        setTile(n, markedTile(n));
    }
    if (m_drawMarks) {
        const std::span<const int, BallDraw::Balls> balls(m_card.DrawnBalls.data() + 1, BallDraw::Balls);
        m_card.HitCount = TicketSettlement::hitsOn(spots, m_card.PickCount, balls, m_card.variant->wildTwentiethBall);
    }
    emit markedCardChanged(card);
    showPayTable(m_card.PickCount, m_card.bet);
    emit statusChanged();  // the hits shown are the card's
}

void Round::toggle(int n)
{
    if (m_locked)
        return;
    if (Picks::toggle(m_card.NumberStates, m_card.PickCount, n)) {
        setTile(n, picture(m_card.NumberStates[n] == CardState::Picked ? 200 : n));
        keepMarkedCard();
    }
    offerPlay(m_ticket.playingCount() > 0);
    showPayTable(m_card.PickCount, m_card.bet);
}

void Round::quickPick()
{
    if (m_locked || isDrawing() || isCountingUp() || m_series)
        return;
    const int count = Picks::quickPickCount(m_card.PickCount);
    press(New);
    for (int n : Picks::quickPick(count, m_random))
        toggle(n);
}

void Round::newCard()
{
    setBlinking(false);
    setLocked(false);
    for (int n = 1; n <= CardNumbers; ++n) {
        m_card.NumberStates[n] = CardState::NotPicked;
        setTile(n, picture(n));
    }
    m_card.PickCount = 0;
    m_drawMarks = false;
    keepMarkedCard();
    Offer next = m_offer;
    next.hits = false;
    changed(next);
}

void Round::resetDrawMarks()
{
    m_drawMarks = false;
    for (int n = 1; n <= CardNumbers; ++n) {
        CardState& state = m_card.NumberStates[n];
        if (state == CardState::DrawnNotPicked) {
            state = CardState::NotPicked;
            setTile(n, picture(n));
        } else if (state == CardState::Hit) {
            state = CardState::Picked;
            setTile(n, picture(200));
        }
    }
}

// ---- The buttons --------------------------------------------------------------------------------

void Round::press(Action action)
{
    switch (action) {
    case Exit:
        setBlinking(false);
        m_countUp->stop();
        // The record already holds the credits of a count-up still running.
        emit exitRequested();
        return;
    case Stats:
        emit statsRequested();
        break;
    case New:
        m_wildBlinking = false;
        newCard();
        offerPlay(m_ticket.playingCount() > 0);
        break;
    case Edit:
        m_wildBlinking = false;
        resetDrawMarks();
        setLocked(false);
        break;
    case Auto:
        emit autoPlayRequested();
        break;
    case Play:
        play();
        return;  // the game ends the action itself, once it is settled
    }
    setBlinking(true);
}

// ---- Bet and speed ------------------------------------------------------------------------------

void Round::betArrow(int index)
{
    const Bet::ArrowClick click = Bet::click(m_card.bet, index);
    if (click.changed)
        setBet(click.bet);
    else
        emit refused();
    const Bet::Arrows arrows = Bet::arrowsFor(click.bet);
    Offer next = m_offer;
    if (index == 0) {
        if (click.bet >= 2)
            next.betArrows.down = true;
        if (!arrows.up)
            next.betArrows.up = false;
    } else {
        if (!arrows.down)
            next.betArrows.down = false;
        if (click.bet <= 7)
            next.betArrows.up = true;
    }
    changed(next);
    m_session.setBet(m_card.bet);
    showPayTable(m_card.PickCount, click.bet);
}

void Round::speedArrow(int index)
{
    int level = m_card.speedLevel;
    if (level > 1 && index == 1)
        --level;
    else if (level < 5 && index == 0)
        ++level;
    setSpeedLevel(level);
    m_session.setSpeedLevel(level);
}

// ---- Playing a game -----------------------------------------------------------------------------

void Round::play()
{
    // An auto play series ended by F10 ends after this game: the game is the series' all the same.
    m_playedBySeries = m_series;
    m_wildBlinking = true;
    setBlinking(false);
    resetDrawMarks();
    setLocked(true);
    m_drawMarks = true;
    setCredits(m_card.credits - m_ticket.cost(m_card.bet));
    Offer next = m_offer;
    next.actions.fill(false);
    next.bar = false;
    next.playControls = false;
    next.hits = true;
    changed(next);
    m_drawing = std::make_unique<BallDraw>(m_card.NumberStates, m_card.DrawnBalls, m_card.HitCount, m_card.PickCount,
                                           m_card.variant->wildTwentiethBall);
    emit drawStarted();
    emit statusChanged();  // the hit count starts again at 0
    m_pacing.begin();
    drawStep();
}

void Round::drawStep()
{
    const BallDraw::Attempt ball = m_drawing->attempt(m_random.next());
    if (!ball.rejected) {
        setTile(ball.ball, ball.picture);
        // A ball on any card of the ticket is a hit's sound; the wild ball off every card is not.
        emit sound(m_ticket.cardsHolding(ball.ball) != 0 ? Sounds::Sound::NumberHit : ball.sound);
        setStatus(tr("Drawing Keno Ball Number  %1").arg(ball.index));
    }
    // PauseForSpeed: after every attempt, a rejected one too, at the level shown now.
    Speed::speedInterval(m_card.speedLevel, m_card.PauseLength);
    const int pause = int(std::lround(m_card.PauseLength * 1000.0));
    if (m_drawing->finished())
        m_pacing.after(pause, this, [this] { settle(); });
    else
        m_pacing.after(pause, this, [this] { drawStep(); });
}

void Round::settle()
{
    m_drawing.reset();
    Offer next = m_offer;
    next.playControls = true;
    next.betArrows = Bet::arrowsFor(m_card.bet);
    changed(next);

    const int bet = m_card.bet;
    const std::span<const int, BallDraw::Balls> balls(m_card.DrawnBalls.data() + 1, BallDraw::Balls);
    QList<TicketSettlement::Card> cards = TicketSettlement::settle(*m_card.variant, m_ticket, balls, bet).cards;
    // Each card is a game of its spots in the statistics, as if played alone on this draw. The
    // card being marked is paid by the rows the screen shows; the others by their own rows.
    const qint64 win = m_session.changeRecord([&](PlayerRecordTable& record) {
        qint64 total = 0;
        for (TicketSettlement::Card& card : cards) {
            PayRows own;
            if (card.card != m_marked)
                own.show(*m_card.variant, card.spots, bet);
            const PayRows& rows = card.card == m_marked ? m_payRows : own;
            card.win = Settlement::settleGame(record, rows, card.spots, card.hits, bet).win;
            total += card.win;
        }
        return total;
    });
    m_lastCards = cards;
    setStatus(Settlement::statusFor(win));

    m_card.WinCredits = win;
    m_counted = 0;
    const Settlement::AfterGame after = Settlement::afterGame(m_card.credits, bet, win, int(cards.size()));
    if (after.countUp)
        m_countUp->start();
    if (after.lowerBet) {
        setBet(*after.lowerBet);
        Offer lowered = m_offer;
        lowered.betArrows = Bet::arrowsFor(*after.lowerBet);
        changed(lowered);
        m_session.setBet(*after.lowerBet);
        showPayTable(m_card.PickCount, *after.lowerBet);
    }
    if (after.allButtons)
        showAllButtons();
    if (after.ticketUnpaid) {
        Offer unpaid = m_offer;
        unpaid.actions = {true, true, true, true, false, false};
        unpaid.bar = true;
        changed(unpaid);
    }
    m_session.setCredits(after.recordCredits);
    // The game is on the disk before its win is counted up; the count-up does not wait for it.
    m_session.saveGameSoon(playedGame(bet, cards, after.recordCredits), this);
    if (after.exitAndStats) {
        Offer out = m_offer;
        out.actions[Exit] = true;
        out.actions[Stats] = true;
        out.bar = true;
        changed(out);
    }
    setBlinking(true);
    emit settled(win);
    if (!after.countUp)
        emit gameOver();
}

PlayedGame Round::playedGame(int bet, const QList<TicketSettlement::Card>& cards, qint64 creditsAfter) const
{
    const TicketSettlement::Card& card = cards.front();
    PlayedGame game;
    game.time = HistoryFile::lineTime(QDateTime::currentDateTime());
    game.variant = m_card.variant->title;
    game.bet = bet;
    game.picks = m_ticket.spots(card.card);
    std::copy(m_card.DrawnBalls.begin() + 1, m_card.DrawnBalls.end(), game.balls.begin());
    game.wildBall = m_card.variant->wildTwentiethBall;
    game.hits = card.hits;
    game.win = 0;
    for (const TicketSettlement::Card& each : cards)
        game.win += each.win;
    if (cards.size() > 1) {
        for (const TicketSettlement::Card& each : cards)
            game.cards.append({m_ticket.spots(each.card), each.hits, each.win});
    }
    game.creditsAfter = creditsAfter;
    game.autoPlay = m_playedBySeries;
    return game;
}

void Round::countUpTick()
{
    emit sound(Sounds::Sound::Cash);
    ++m_counted;
    setCredits(m_card.credits + 1);
    if (m_counted >= m_card.WinCredits)
        endCountUp();
}

void Round::skipCountUp()
{
    if (!isCountingUp())
        return;
    // What is left is added at once; the cash sound is heard once more, as at the last credit.
    emit sound(Sounds::Sound::Cash);
    setCredits(m_card.credits + (m_card.WinCredits - m_counted));
    m_counted = m_card.WinCredits;
    endCountUp();
}

void Round::endCountUp()
{
    showAllButtons();
    m_countUp->stop();
    emit gameOver();
}
