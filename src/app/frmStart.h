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
// ATM and choosing a game. It stays loaded for the whole run. Each control keeps the name it has in
// the forms as its object name.
class frmStart : public QWidget
{
    Q_OBJECT
public:
    explicit frmStart(ProgramState& state);
    ~frmStart() override;

    // The lock on the players' folder, held as long as the start screen, for the whole run.
    void holdPlayersLock(std::unique_ptr<FolderLock> lock);

    // Runs whenever the start screen becomes the active screen again: first showing, a modal
    // screen over it closed, the return from the game screen.
    void activationCheck();

    // The cash on hand := the record's credits as cash.
    void showCashOnHand();
    // The player's name, as the screen shows it.
    void showPlayerName(const QString& name);

    // The game screen, once a game has been chosen; none before.
    frmCard* gameScreen() const { return m_card; }

    // Starts the game: i = 0 "Classic Keno", 1 "Keno Wild".
    void startGame(int i);
    // Saves the record, then ends the program; a sitting in memory says first that nothing of it
    // was kept.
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
    void showEvent(class QShowEvent* event) override;
    void paintEvent(class QPaintEvent* event) override;

private:
    // The game screen, created (and loaded, hidden) on first use.
    frmCard* makeGameScreen();
    void prepareFirstPaint();
    void hintTick(int timer);
    // The keyboard goes to the control of the step the hints lead to.
    void focusStep(QWidget& control);
    void gameScreenExited();
    // What the player screen and the teller announce.
    void playerSelected();
    void cashTaken(qint64 credits);

    void nameControls();

    ProgramState& m_state;
    RoundedShape* m_backdrop;
    QGroupBox* m_gameChoice;
    std::vector<PictureBox*> m_plaques;  // a plaque for each game on offer, in its order
    QLabel* m_heading;
    QLabel* m_playerHint;
    QLabel* m_tellerHint;
    QLabel* m_gameHint;
    QLabel* m_playerHeading;
    QLabel* m_player;
    QLabel* m_cashHeading;
    QLabel* m_cash;
    PictureBox* m_helpButton;
    SoundSwitch* m_soundSwitch;  // the speaker beside HELP: sound on or muted
    QPushButton* m_quitButton;
    QPushButton* m_tellerButton;
    QPushButton* m_playerButton;
    // The hints' blink: a tick every 100 ms, a wake only for those that change a colour.
    BlinkTimer* m_playerHintTimer;
    BlinkTimer* m_tellerHintTimer;
    BlinkTimer* m_gameHintTimer;

    std::unique_ptr<FolderLock> m_playersLock;
    frmCard* m_card = nullptr;
    bool m_quitting = false;
    bool m_iconSet = false;  // the window icon comes after the first paint
    bool m_placed = false;   // centred on its first showing only
};
