#pragma once

#include "widgets/BlinkTimer.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class FolderLock;
class frmCard;
class PictureBox;
class ProgramState;
class QGroupBox;
class QLabel;
class QPushButton;
class RoundedShape;
class SoundSwitch;

// The start screen: the hub that guides the user through choosing a player, fetching money at the
// ATM and choosing a game. It stays loaded for the whole run.
class frmStart : public QWidget
{
    Q_OBJECT
public:
    explicit frmStart(ProgramState& state);
    ~frmStart() override;

    RoundedShape* Shape3;
    QGroupBox* Frame4;
    std::vector<PictureBox*> Image2;  // a plaque for each game on offer, in its order
    QLabel* lblstartgame;
    QLabel* lblinfo1;
    QLabel* lblinfo2;
    QLabel* lblinfo3;
    QLabel* lblPlayerName;
    QLabel* lblWhoisit;
    QLabel* Label1;
    QLabel* lblCashonHand;
    PictureBox* Image1;
    SoundSwitch* imgSound;  // the speaker beside HELP: sound on or muted
    QPushButton* cmdExit;
    QPushButton* cmdCash;
    QPushButton* cmdPlayer;
    // The hints' blink: a tick every 100 ms, a wake only for those that change a colour.
    BlinkTimer* Timer1;
    BlinkTimer* Timer2;
    BlinkTimer* Timer3;

    // The lock on the players' folder, held as long as the start screen, for the whole run.
    void holdPlayersLock(std::unique_ptr<FolderLock> lock);

    // Runs whenever the start screen becomes the active screen again: first showing, a modal
    // screen over it closed, the return from the game screen.
    void activationCheck();

    // lblCashonHand := the record's credits as cash.
    void showCashOnHand();
    // lblWhoisit := name, keeping the label sized to it.
    void showPlayerName(const QString& name);

    // The game screen, created (and loaded, hidden) on first use.
    frmCard* gameScreen();
    bool hasGameScreen() const { return m_card != nullptr; }

    // Starts the game: i = 0 "Classic Keno", 1 "Keno Wild".
    void startGame(int i);
    // Saves the record, then ends the program.
    void quit();
    // SIGTERM and SIGINT: a logout or a shutdown waits for no answer. One last save, then the end,
    // whatever box is up.
    void quitOnSignal();

    // Shows a modal screen over this one; its closing runs the activation check.
    void showModal(class QDialog* screen);

    // "&Select a Player" and "&ATM Machine": their screens, modal over this one.
    class frmPlayer* openPlayerScreen();
    class frmCashMachine* openTeller();

protected:
    void closeEvent(class QCloseEvent* event) override;
    // M: every sound of the game off, or on again, for the rest of the run.
    void keyPressEvent(class QKeyEvent* event) override;
    void showEvent(class QShowEvent* event) override;
    void paintEvent(class QPaintEvent* event) override;

private:
    void prepareFirstPaint();
    void hintTick(int timer);
    // The keyboard goes to the control of the step the hints lead to.
    void focusStep(QWidget& control);
    void gameScreenExited();
    // What the player screen and the teller announce.
    void playerSelected();
    void cashTaken(qint64 credits);

    ProgramState& m_state;
    std::unique_ptr<FolderLock> m_playersLock;
    frmCard* m_card = nullptr;
    bool m_quitting = false;
    bool m_iconSet = false;  // the window icon comes after the first paint
    bool m_placed = false;  // centred on its first showing only
};
