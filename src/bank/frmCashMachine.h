#pragma once

#include <QDialog>

class frmStart;
class ProgramState;

// The make-believe bank teller.
class frmCashMachine : public QDialog
{
    Q_OBJECT
public:
    frmCashMachine(ProgramState& state, frmStart& start);

    // Opens the teller modal over the start screen; it deletes itself when closed.
    static frmCashMachine* open(ProgramState& state, frmStart& start);

private:
    ProgramState& m_state;
    frmStart& m_start;
};
