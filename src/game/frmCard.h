#pragma once

#include "BallDraw.h"
#include "CardModel.h"
#include "Bet.h"
#include "PayRows.h"

#include "widgets/BlinkTimer.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class PictureBox;
class ProgramState;
class QLabel;
class QTimer;
class RoundedShape;
class ProgressBox;
class SoundSwitch;

// The game screen: the card of 80 numbers, the pay table, credits, bet, speed, the status line and
// the six picture buttons EXIT, STATS, NEW, EDIT, AUTO, PLAY.
class frmCard : public QWidget
{
    Q_OBJECT
public:
    enum Button { EXIT = 0, STATS = 1, NEW = 2, EDIT = 3, AUTO = 4, PLAY = 5 };

    explicit frmCard(ProgramState& state);
    ~frmCard() override;

    // Controls, named as designed.
    QLabel* lblTitle;
    QLabel* lblCredits;
    QLabel* credits;
    QLabel* lblCoinsPlayed;
    QLabel* coinsPlayed;
    std::array<PictureBox*, 2> Image2;  // bet up, bet down
    std::array<PictureBox*, 3> speed;   // faster, slower, plate behind fast
    QLabel* fast;
    QLabel* lblSpeed;
    PictureBox* Image3;                 // HELP
    SoundSwitch* imgSound;              // the speaker beside HELP: sound on or muted
    QLabel* lblDrawing;
    QLabel* hitsshow;
    QLabel* hitsshowit;
    QLabel* lblHits;
    QLabel* lblWin;
    std::array<QLabel*, 7> ifHit;
    std::array<QLabel*, 7> WillWin;
    RoundedShape* Shape1;
    std::array<PictureBox*, 6> buttons;
    QLabel* lblBlurb;
    ProgressBox* picProg;
    std::array<PictureBox*, 81> Image1{};  // the card, 1..80
    BlinkTimer* Timer2;
    QTimer* Timer3;

    bool WildBlinking = false;
    qint64 xMoney = 0;

    // What the screen shows, as numbers.
    CardModel model;
    qint64 creditsValue() const { return model.credits; }
    int betValue() const { return model.bet; }
    int speedLevel() const { return model.speedLevel; }
    bool isWild() const { return model.variant->wildTwentiethBall; }
    // The credits as the screen shows them, "0000400".
    QString creditsCaption() const;

    void setVariant(const GameVariant& variant);
    void showCredits(qint64 value);
    void setBet(int bet);
    void setSpeedLevel(int level);

    // modLoad
    void NewCard();
    void ResetDrawMarks();
    void ShowPlayControls();
    void HidePlayControls();
    void ShowSpeedName(int level);
    // The bet arrows as the bet calls for: "1" only up, "8" only down, otherwise both.
    void setBetArrows();
    void setBetArrows(Bet::Arrows arrows);

    void ShowPayTable(int spots, int bet);
    const PayRows& payRows() const { return m_payRows; }

    // The number under the keyboard's focus on the card; the arrow keys move it, Space picks it.
    int focusNumber() const { return m_focusNumber; }
    void focusCard();

    bool isCardLocked() const;
    void setCardLocked(bool locked);

    void tileClicked(int n);
    // Quick pick (the key Q): NEW, then a fresh set of picks from the random source, each as a
    // click would make it. Only while a click could change the card: not during a draw, a
    // count-up or a series.
    void quickPick();
    // The key M and the speaker: every sound of the game off, or on again, for the rest of the run.
    void toggleSound();
    void buttonClicked(int index);
    void betArrowClicked(int index);
    void speedArrowClicked(int index);

    // The PLAY action. The game runs on from here: the draw, the settlement and a count-up.
    void Play();
    bool isDrawing() const { return m_drawing != nullptr; }

    // The ticks of the blink timer (Timer2, which wakes only for a tick that changes the screen)
    // and of the count-up (Timer3).
    void blinkTick();
    void countUpTick();
    // A click on the card, Space or Return during a count-up: the rest of the win at once, and the
    // count-up ends as it would have after its last credit.
    void skipCountUp();
    // Whether a button is on offer (shown, even while the screen itself is hidden).
    bool isOffered(Button button) const;

    // What an auto play series asks of the screen it plays on: whether a win is being counted up,
    // and the progress box over the buttons, shown, enabled and raised, for draw to paint on.
    bool isCountingUp() const;
    void showSeriesProgress(const std::function<void(ProgressBox&)>& draw = {});
    void hideSeriesProgress();

    // What the other screens hang on this one: STATS, AUTO and HELP.
    std::function<void(frmCard&)> openStats;
    std::function<void(frmCard&)> openAuto;
    std::function<void(frmCard&)> openHelp;

signals:
    // EXIT: the screen has saved the record and is about to go.
    void exited();
    // A game has been drawn and settled (a win may still be counting up).
    void gameSettled();

protected:
    void keyPressEvent(class QKeyEvent* event) override;
    void mousePressEvent(class QMouseEvent* event) override;
    void showEvent(class QShowEvent* event) override;
    void closeEvent(class QCloseEvent* event) override;

private:
    void showButtons(bool shown);
    // NEW, EDIT, AUTO and PLAY together.
    void offerPlayButtons(bool offered);
    void showTile(int n, const QString& picture);
    void nameControls();
    void orderTabs();
    void tileFocused(int n);
    void showRow(int i, bool shown);
    void drawStep();
    void finishGame();
    void endCountUp();
    // The game is over and the buttons are back: the keyboard goes to PLAY, or to EXIT where no
    // game can follow, unless the player has put it somewhere meanwhile.
    void focusAfterGame();
    void exitScreen();

    ProgramState& m_state;
    PayRows m_payRows;
    std::unique_ptr<BallDraw> m_drawing;  // the draw under way
    bool m_exited = false;
    int m_focusNumber = 1;
};
