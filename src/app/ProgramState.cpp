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

bool ProgramState::saveRecord(QWidget* owner, std::function<void()> then)
{
    const SaveResult result = SaveRecord(PlayerRecord, CurrentPlayer);
    if (result.saved) {
        if (then)
            then();
        return true;
    }
    messages.inform(owner, QStringLiteral("The Record Was Not Saved"),
                    QStringLiteral("Your record could not be saved to %1:\r%2\r\rYour game goes on; "
                                   "it will be saved again when you leave the game or quit.")
                        .arg(result.file, result.reason),
                    std::move(then));
    return false;
}
