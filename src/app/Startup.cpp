#include "Startup.h"

#include "core/ProgramState.h"
#include "frmSplash.h"
#include "frmStart.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ModalStacking.h"
#include "system/ProgramFolder.h"
#include "players/PlayerFiles.h"
#include "core/RecordFile.h"

void PrepareTexts(ProgramState& state)
{
    state.AutoResultTitle = QStringLiteral(" Result of Auto Play");
    state.LoanBeginText = QStringLiteral("  Begining Loan Balance : ");
    state.LoanAddText = QStringLiteral(" Additional Loan Amount : ");
    state.LoanNewText = QStringLiteral("         New Loan Balance : ");
}

std::unique_ptr<frmStart> StartUp(ProgramState& state, const ProgramFolder::Choice& folder)
{
    ModalStacking::keepModalsOnTop();
    const QStringList moved = SettlePlayerFolder(folder);
    ClearRecord(state.PlayerRecord);
    frmSplash splash;
    splash.showPainted();
    PrepareTexts(state);
    state.StatsTitleHead = QStringLiteral("Displaying Stats for ");
    state.StatsTitleTail = QStringLiteral(" Numbers Played");
    auto start = std::make_unique<frmStart>(state);
    splash.close();
    start->show();
    start->activationCheck();
    if (!moved.isEmpty())
        state.messages.inform(start.get(), PlayerFiles::movedTitle(),
                              PlayerFiles::movedText(folder.exeFolder, folder.players));
    return start;
}

QStringList SettlePlayerFolder(const ProgramFolder::Choice& folder)
{
    QStringList moved;
    if (folder.fellBack)
        moved = PlayerFiles::bringAlong(folder.exeFolder, folder.players);
    PlayerFiles::removeLeftovers(folder.players);
    return moved;
}
