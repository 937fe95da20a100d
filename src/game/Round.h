#pragma once

#include "BallDraw.h"
#include "Bet.h"
#include "CardModel.h"
#include "PayRows.h"
#include "Ticket.h"
#include "TicketSettlement.h"

#include "core/PlayedGame.h"
#include "core/Session.h"
#include "resources/Sounds.h"
#include "system/CardNumbers.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class Pacing;
class QTimer;
class RandomSource;

// The course of the games on a ticket of up to four cards: picking, the bet and the speed, a draw
// attempt by attempt at the speed's pace, the settlement of every card that plays, the count-up of
// the win, and what the player may do next. It holds the ticket and the card being marked as
// numbers and says what changed; the game screen shows it and hands on the player's clicks and
// keys, and auto play drives it through the same calls. What the game changes of the record goes
// into the session, which saves each settled game. Played with card 1 alone it is the one card's
// game.
class Round : public QObject
{
    Q_OBJECT
public:
    // The six picture buttons, in their order along the bar.
    enum Action { Exit = 0, Stats = 1, New = 2, Edit = 3, Auto = 4, Play = 5 };
    static constexpr int Actions = 6;

    // What the screen offers now.
    struct Offer
    {
        std::array<bool, Actions> actions{};  // only EXIT and STATS on a fresh card
        bool bar = true;                      // the bar behind the buttons
        bool playControls = true;             // speed, bet arrows and HELP; away during a draw
        Bet::Arrows betArrows{true, true};
        bool hits = true;  // the hit count in the status band
    };

    Round(Session& session, RandomSource& random, Pacing& pacing, QObject* parent = nullptr);
    ~Round() override;

    // The card being marked as the board shows it: its picks, the last draw's marks on it, its
    // hits; and the credits, bet, speed and game of the whole ticket.
    const CardModel& card() const { return m_card; }
    // Every card's spots; the card being marked as card() holds them.
    const Ticket& ticket() const { return m_ticket; }
    // The card being marked, 0..3; clicks, quick pick and NEW are its own.
    int markedCard() const { return m_marked; }
    // The cards that played the last game, each with its spots, hits and win; empty before one.
    const QList<TicketSettlement::Card>& lastCards() const { return m_lastCards; }
    const PayRows& payRows() const { return m_payRows; }
    const Offer& offer() const { return m_offer; }
    bool offers(Action action) const { return m_offer.actions[std::size_t(action)]; }
    // The picture tile n shows: its number, 200 (picked), HIT, its drawn look, the wild ball.
    const QString& tilePicture(int n) const { return m_tiles[std::size_t(n)]; }
    const QString& status() const { return m_status; }
    bool isLocked() const { return m_locked; }
    bool isDrawing() const { return m_drawing != nullptr; }
    bool isCountingUp() const;
    // Whether the wild ball blinks, after a game of "Keno Wild" until NEW or EDIT.
    bool wildBallBlinks() const;

    // Set up by the start screen from the record.
    void setVariant(const GameVariant& variant);
    void setCredits(qint64 credits);
    void setBet(int bet);
    void setBetArrows(Bet::Arrows arrows);
    void setSpeedLevel(int level);

    // The player's clicks and keys.
    // Marks card `card` (0..3) from now on: the board shows its picks, with the last draw's marks
    // while they are shown, and the pay table its spots.
    void markCard(int card);
    void toggle(int n);
    void quickPick();
    void press(Action action);
    void betArrow(int index);    // 0 up, 1 down
    void speedArrow(int index);  // 0 faster, 1 slower
    // A tick of the count-up (every 35 ms while a win is counted into the credits).
    void countUpTick();
    // The rest of the win at once; the count-up ends as after its last credit.
    void skipCountUp();

    // While an auto play series covers the buttons: no quick pick, and EXIT is not offered to a
    // close of the window.
    void setSeriesRunning(bool running);
    bool isSeriesRunning() const { return m_series; }
    // F10 while a series runs: the series is asked to end after the game that runs.
    void stopSeries();
    // The progress of a series over the buttons: brought to the front at each of its steps,
    // with game n of total once one is under way; hidden when the series is over.
    void showSeriesProgress();
    void showSeriesProgress(qint64 game, qint64 total);
    void hideSeriesProgress();

signals:
    void variantChanged();
    // The card being marked changed, or the spots of a card.
    void markedCardChanged(int card);
    void ticketChanged();
    void tileChanged(int n);
    // The 80 tiles locked (taking no click) or unlocked together.
    void lockChanged(bool locked);
    void creditsChanged(qint64 credits);
    void betChanged(int bet);
    void speedChanged(int level);
    void payTableChanged();
    void offerChanged();
    void statusChanged();
    void blinkingChanged(bool blinking);
    // A click on a bet arrow that could not change the bet.
    void refused();
    void drawStarted();
    // A game has been drawn and settled; a win may still be counting up.
    void settled(qint64 win);
    // The game is over, its win counted up: the buttons are back.
    void gameOver();
    // The buttons that open other screens.
    void exitRequested();
    void statsRequested();
    void autoPlayRequested();
    void seriesRunningChanged(bool running);
    void seriesStopRequested();
    // game 0: the progress as it is, brought to the front.
    void seriesProgressShown(qint64 game, qint64 total);
    void seriesProgressHidden();
    // A sound to play now: a ball that lands, a credit counted up.
    void sound(Sounds::Sound sound);
    // What the user is to be told of the save of a game this round settled, for its screen to show.
    void saveFailed(const Session::News& news);

private:
    void setTile(int n, const QString& picture);
    void setStatus(const QString& status);
    void setBlinking(bool blinking);
    void setLocked(bool locked);
    void showPayTable(int spots, int bet);
    void offerPlay(bool offered);
    // Whether PLAY may be offered for the ticket as it is: a card plays, and the credits, where
    // there are any, pay one coin a card.
    bool ticketPlays() const;
    // The card being marked, as the board holds it, is what the ticket holds of it.
    void keepMarkedCard();
    // The picture of tile n for the card being marked, the last draw's marks on it while shown.
    QString markedTile(int n) const;
    void showAllButtons();
    void play();
    void drawStep();
    void settle();
    // The game just settled, as the player's history keeps it: the cards that played, the first
    // as the game's picks.
    PlayedGame playedGame(int bet, const QList<TicketSettlement::Card>& cards, qint64 creditsAfter) const;
    void endCountUp();
    void newCard();
    void resetDrawMarks();
    void changed(const Offer& offer);

    Session& m_session;
    RandomSource& m_random;
    Pacing& m_pacing;
    CardModel m_card;
    PayRows m_payRows;
    std::array<QString, CardNumbers + 1> m_tiles;
    QString m_status;
    Offer m_offer;
    Ticket m_ticket;
    int m_marked = 0;
    bool m_drawMarks = false;  // the board shows the last draw's balls
    QList<TicketSettlement::Card> m_lastCards;
    bool m_locked = false;
    bool m_wildBlinking = false;
    bool m_series = false;
    bool m_playedBySeries = false;  // the game drawn or last drawn was started by a series
    qint64 m_counted = 0;           // xMoney: what the count-up has added so far
    std::unique_ptr<BallDraw> m_drawing;
    QTimer* m_countUp;
};
