#pragma once

#include "widgets/ModalScreen.h"

#include <array>
#include <functional>

class ProgramState;
class QLabel;
class QPushButton;
class RoundedShape;

// The make-believe bank teller. Its two menus, Main and Cash, are the texts beside its four keys.
// Each control keeps the name it has in the forms as its object name.
class frmCashMachine : public ModalScreen
{
    Q_OBJECT
public:
    frmCashMachine(ProgramState& state, QWidget* owner);

    enum class Menu { Main, Cash };
    Menu menu() const { return m_menu; }

signals:
    // A loan has been booked: the player now has credits on hand.
    void cashTaken(qint64 credits);

protected:
    void keyPressEvent(class QKeyEvent* event) override;

private:
    void showMenu(Menu menu);
    void nameKey(int i, const QString& line);
    void keyPressed(int key);
    // One loan of amount credits. It ends in Main once the approval box is closed; then runs
    // after that.
    void showMeTheMoney(int amount, std::function<void()> then = {});

    ProgramState& m_state;
    Menu m_menu = Menu::Main;
    RoundedShape* m_screen;
    QLabel* m_title;
    QLabel* m_select;
    std::array<QPushButton*, 4> m_keys{};  // cmdone, cmdtwo, cmdthree, cmdDone
    std::array<QLabel*, 4> m_lines{};      // lblone, lbltwo, lblthree, lbldone
};
