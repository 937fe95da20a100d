#pragma once

#include <QDialog>

class frmStart;
class ProgramState;

// The player screen: the roster, adding a player and selecting one.
class frmPlayer : public QDialog
{
    Q_OBJECT
public:
    frmPlayer(ProgramState& state, frmStart& start);

    // Opens the screen modal over the start screen; it deletes itself when closed.
    static frmPlayer* open(ProgramState& state, frmStart& start);

private:
    ProgramState& m_state;
    frmStart& m_start;
};
