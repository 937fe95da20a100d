#include "ProgramState.h"

#include "platform/MessageBoxes.h"
#include "players/RecordFile.h"

ProgramState::ProgramState(const Seams& seams)
    : messages(seams.messages)
    , random(seams.random)
    , pacing(seams.pacing)
    , sounds(seams.sound, seams.messages)
{
    ClearNumberStates();
}

void ProgramState::advanceBlink()
{
    ++BlinkCount;
    if (BlinkCount > 10)
        BlinkCount = 1;
}

void ProgramState::ClearNumberStates()
{
    NumberStates.fill(NotPicked);
    NumberStates[0] = 0;
}

namespace {

const QString SaveFailedTitle = QStringLiteral("The Record Was Not Saved");

QString saveFailure(const SaveResult& result)
{
    return QStringLiteral("Your record could not be saved to %1:\r%2").arg(result.file, result.reason);
}

} // namespace

bool ProgramState::saveRecord(QWidget* owner, std::function<void()> then)
{
    const SaveResult result = SaveRecord(PlayerRecord, CurrentPlayer);
    if (result.saved) {
        if (then)
            then();
        return true;
    }
    messages.inform(owner, SaveFailedTitle,
                    saveFailure(result)
                        + QStringLiteral("\r\rYour game goes on; it will be saved again when you "
                                         "leave the game or quit."),
                    std::move(then));
    return false;
}

void ProgramState::saveRecordBeforeQuitting(QWidget* owner, std::function<void()> quit,
                                            std::function<void()> stay)
{
    const SaveResult result = SaveRecord(PlayerRecord, CurrentPlayer);
    if (result.saved) {
        quit();
        return;
    }
    messages.ask(owner, SaveFailedTitle, saveFailure(result) + QStringLiteral("\r\rQuit without saving it?"),
                 [quit = std::move(quit), stay = std::move(stay)](bool yes) { yes ? quit() : stay(); });
}
