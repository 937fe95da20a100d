#include "frmPlayer.h"

#include "app/frmStart.h"

frmPlayer::frmPlayer(ProgramState& state, frmStart& start)
    : QDialog(&start)
    , m_state(state)
    , m_start(start)
{
}

frmPlayer* frmPlayer::open(ProgramState& state, frmStart& start)
{
    auto* screen = new frmPlayer(state, start);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->QDialog::open();
    return screen;
}
