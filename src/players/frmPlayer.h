#pragma once

#include "widgets/ModalScreen.h"

class ProgramState;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RoundedShape;

// The player screen: the roster, adding a player and selecting one. Each control keeps the name it
// has in the forms as its object name.
class frmPlayer : public ModalScreen
{
    Q_OBJECT
public:
    frmPlayer(ProgramState& state, QWidget* owner);

signals:
    // The selection is over: the session holds the player chosen and their record.
    void playerSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fills the list from player.dat, and the players added in a sitting in memory.
    void loadRoster();
    void selectNewPlayerClicked();
    void createPlayerClicked();
    // A double click on the list, or Return on an entry: the selected entry becomes the player.
    void selectPlayer();
    void addPlayer(const QString& typed);
    void rosterRefilled();
    void loadPlayer(const QString& name);
    void finishSelection();

    ProgramState& m_state;
    RoundedShape* m_backdrop;
    QPushButton* m_showListButton;
    QLabel* m_listHint;
    QListWidget* m_list;
    QLabel* m_or;
    QPushButton* m_addButton;
    QLineEdit* m_newName;
    QPushButton* m_exitButton;
};
