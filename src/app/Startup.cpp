#include "Startup.h"

#include "ProgramState.h"
#include "frmSplash.h"
#include "frmStart.h"
#include "players/RecordFile.h"

#include <QCoreApplication>

void PrepareTexts(ProgramState& state)
{
    state.AutoResultTitle = QStringLiteral(" Result of Auto Play");
    state.LoanBeginText = QStringLiteral("  Begining Loan Balance : ");
    state.LoanAddText = QStringLiteral(" Additional Loan Amount : ");
    state.LoanNewText = QStringLiteral("         New Loan Balance : ");
}

std::unique_ptr<frmStart> StartUp(ProgramState& state)
{
    ClearRecord(state.PlayerRecord);
    frmSplash splash;
    splash.show();
    splash.repaint();
    QCoreApplication::processEvents();
    PrepareTexts(state);
    state.PauseLength = 0.3;
    state.StatsTitleHead = QStringLiteral("Displaying Stats for ");
    state.StatsTitleTail = QStringLiteral(" Numbers Played");
    state.ClearNumberStates();
    auto start = std::make_unique<frmStart>(state);
    splash.close();
    start->show();
    start->activationCheck();
    return start;
}
