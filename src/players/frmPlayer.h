#pragma once

#include <QDialog>

class frmStart;
class ProgramState;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RoundedShape;

// The player screen: the roster, adding a player and selecting one.
class frmPlayer : public QDialog
{
    Q_OBJECT
public:
    frmPlayer(ProgramState& state, frmStart& start);

    // Opens the screen modal over the start screen; it deletes itself when closed.
    static frmPlayer* open(ProgramState& state, frmStart& start);

    RoundedShape* Shape1;
    QPushButton* cmdSelectNewPlayer;
    QLabel* Label2;
    QListWidget* List1;
    QLabel* Label1;
    QPushButton* cmdCreatePlayer;
    QLineEdit* txtNewPlayer;
    QPushButton* cmdExit;

    // Fills List1 from player.dat.
    void LoadRoster();

    void selectNewPlayerClicked();
    void createPlayerClicked();
    // List1 double click: the selected entry becomes the current player.
    void selectPlayer();

    // Exit, Escape and the window's close all leave the same way; not while a box of ours is up,
    // since what follows the box still has to run.
    void reject() override;

protected:
    void showEvent(class QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPlayer(const QString& typed);
    void rosterRefilled();
    void loadPlayer(const QString& name);
    void finishSelection();
    void inform(const QString& title, const QString& text, std::function<void()> then = {});

    ProgramState& m_state;
    frmStart& m_start;
    bool m_busy = false;
    bool m_centred = false;
};
