#include "frmCashMachine.h"

#include "app/frmStart.h"

frmCashMachine::frmCashMachine(ProgramState& state, frmStart& start)
    : QDialog(&start)
    , m_state(state)
    , m_start(start)
{
}

frmCashMachine* frmCashMachine::open(ProgramState& state, frmStart& start)
{
    auto* screen = new frmCashMachine(state, start);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->QDialog::open();
    return screen;
}
