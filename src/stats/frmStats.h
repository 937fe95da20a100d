#pragma once

#include <QWidget>

class ProgramState;

// The statistics screen of the current player. Done closes it; the game screen, hidden meanwhile,
// listens to done() to show itself again.
class frmStats : public QWidget
{
    Q_OBJECT
public:
    frmStats(ProgramState& state, int PickCount);

signals:
    void done();

private:
    ProgramState& m_state;
};
