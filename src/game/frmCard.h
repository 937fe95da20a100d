#pragma once

#include "CardForm.h"
#include "Round.h"

#include <QWidget>

#include <array>

class BlinkTimer;
class ProgramState;

// The game screen: the card of 80 numbers, the pay table, credits, bet, speed, the status line and
// the six picture buttons EXIT, STATS, NEW, EDIT, AUTO, PLAY. It shows its round and hands the
// player's clicks and keys to it; the screens it opens are the start screen's to open, on its
// signals. Each control keeps the name it has in the forms as its object name.
class frmCard : public QWidget
{
    Q_OBJECT
public:
    explicit frmCard(ProgramState& state);
    ~frmCard() override;

    Round& round() { return m_round; }
    const Round& round() const { return m_round; }

    // The number under the keyboard's focus on the card; the arrow keys move it, Space picks it.
    int focusNumber() const { return m_focusNumber; }
    // The keyboard to the tile under the focus, where the card takes clicks.
    void focusCard();


    // One tick of the blink of the status line and the wild ball (its timer wakes only for the
    // ticks that change the screen, and runs those it slept through then).
    void blinkTick();

signals:
    // EXIT: the screen has saved the record and is about to go.
    void exited();
    void statsRequested();
    void autoPlayRequested();
    void helpRequested();
    // RECALL or the key R, where no draw is running: the kept games are asked for.
    void recallRequested();

protected:
    void keyPressEvent(class QKeyEvent* event) override;
    void mousePressEvent(class QMouseEvent* event) override;
    void showEvent(class QShowEvent* event) override;
    void closeEvent(class QCloseEvent* event) override;
    // While a series runs the keyboard stays on the screen itself: Tab moves it nowhere.
    bool focusNextPrevChild(bool next) override;

private:
    void connectControls();
    void addKeys();
    void connectRound();

    // What the round says, shown.
    void showVariant();
    void showTile(int n);
    // The card being marked, the other cards' numbers on the board, the whole ticket's odds.
    void showTicket();
    void showLock(bool locked);
    void showCredits(qint64 credits);
    void showBet(int bet);
    void showSpeed(int level);
    void showPayTable();
    void showOffer();
    void showStatus();
    void drawStarted();
    void gameOver();
    // The progress box over the buttons, shown, enabled and raised, game of total drawn on it
    // once a game of the series is under way.
    void showSeriesProgress(qint64 game, qint64 total);
    // What has changed on the screen, sent to the X server now as a repaint of its own.
    void sendChangesNow();

    void buttonClicked(int index);
    void tileFocused(int n);
    void exitScreen();
    // Whether EXIT is there to press; Escape and the window's close press it then.
    bool canExit() const;

    ProgramState& m_state;
    Round m_round;

    CardForm m_form;
    BlinkTimer* m_blinkTimer;

    bool m_exited = false;
    int m_focusNumber = 1;
};
