#pragma once

#include <QDialog>

class ProgramState;
class QLabel;
class QPushButton;
class RoundedShape;

// The bank balance: cash on hand, loans to date and their difference, as they stood when it opened.
class frmBankBal : public QDialog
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

protected:
    void showEvent(class QShowEvent* event) override;

private:
    QWidget* m_teller;
    bool m_centred = false;
};
