#pragma once

#include "widgets/ModalScreen.h"

class ProgramState;

// The bank balance: cash on hand, loans to date and their difference, as they stood when it opened.
// Each control keeps the name it has in the forms as its object name.
class frmBankBal : public ModalScreen
{
    Q_OBJECT
public:
    frmBankBal(ProgramState& state, QWidget* teller);

    // Opens the screen modal over the teller; it deletes itself when closed.
    static frmBankBal* open(ProgramState& state, QWidget* teller);
};
