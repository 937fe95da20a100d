#include "frmStats.h"

frmStats::frmStats(ProgramState& state, int)
    : QWidget(nullptr)
    , m_state(state)
{
}
