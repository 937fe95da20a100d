#pragma once

#include "widgets/ModalScreen.h"

class ProgramState;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RoundedShape;

// The player screen: the roster, adding a player and selecting one.
class frmPlayer : public ModalScreen
{
    Q_OBJECT
public:
    frmPlayer(ProgramState& state, QWidget* owner);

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
    // List1 double click, or Return on an entry: the selected entry becomes the current player.
    void selectPlayer();

signals:
    // The player named now, while the record is read; the name before when that is given up.
    void playerNamed(const QString& name);
    // The selection is over: CurrentPlayer and PlayerRecord hold the player chosen.
    void playerSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPlayer(const QString& typed);
    void rosterRefilled();
    void loadPlayer(const QString& name);
    void finishSelection();

    ProgramState& m_state;
};
