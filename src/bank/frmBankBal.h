#pragma once

#include "widgets/ModalScreen.h"

class ProgramState;
class QLabel;
class QPushButton;
class RoundedShape;

// The bank balance: cash on hand, loans to date and their difference, as they stood when it opened.
class frmBankBal : public ModalScreen
{
    Q_OBJECT
public:
    frmBankBal(ProgramState& state, QWidget* teller);

    // Opens the screen modal over the teller; it deletes itself when closed.
    static frmBankBal* open(ProgramState& state, QWidget* teller);

    RoundedShape* shpscreen;
    QLabel* lblTitle;
    QLabel* lblone;
    QLabel* lblCurrentCash;
    QLabel* lbltwo;
    QLabel* lblLoans;
    QLabel* lblthree;
    QLabel* lblCurrentBal;
    QPushButton* cmdDone;
    QLabel* lbldone;

};
