#pragma once

#include "widgets/ModalScreen.h"

#include <functional>

class ProgramState;
class QLabel;
class QPushButton;
class RoundedShape;

// The make-believe bank teller. Its two menus, Main and Cash, are the texts beside its four keys.
class frmCashMachine : public ModalScreen
{
    Q_OBJECT
public:
    frmCashMachine(ProgramState& state, QWidget* owner);

    RoundedShape* shpscreen;
    QLabel* lblTitle;
    QLabel* lblSelect;
    QPushButton* cmdone;
    QLabel* lblone;
    QPushButton* cmdtwo;
    QLabel* lbltwo;
    QPushButton* cmdthree;
    QLabel* lblthree;
    QPushButton* cmdDone;
    QLabel* lbldone;

    void showMain();
    void showCash();
    void nameKeys();

    void cmdoneClicked();
    void cmdtwoClicked();
    void cmdthreeClicked();
    void cmdDoneClicked();

    // One loan of amount credits. It ends in Main once the approval box is closed; then runs
    // after that.
    void ShowMeTheMoney(int amount, std::function<void()> then = {});

signals:
    // A loan has been booked: the player now has credits on hand.
    void cashTaken(qint64 credits);

protected:
    void keyPressEvent(class QKeyEvent* event) override;

private:
    ProgramState& m_state;
};
