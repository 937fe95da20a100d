#include "ProgramState.h"

#include "widgets/MessageBoxes.h"
#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "system/NameBytes.h"

ProgramState::ProgramState(const Seams& seams)
    : messages(seams.messages)
    , random(seams.random)
    , pacing(seams.pacing)
    , sounds(seams.sound, seams.messages)
{
    QObject::connect(&recordWriter, &BackgroundWriter::written, &recordWriter,
                     [this](quint64 number, const QString& file, bool saved, const QString& reason) {
                         backgroundSaveEnded(number, file, saved, reason);
                     });
}

void ProgramState::advanceBlink()
{
    ++BlinkCount;
    if (BlinkCount > 10)
        BlinkCount = 1;
}

namespace {

const QString SaveFailedTitle = QStringLiteral("The Record Was Not Saved");

QString saveFailure(const SaveResult& result)
{
    return QStringLiteral("Your record could not be saved to %1:\r%2").arg(NameBytes::display(result.file), result.reason);
}

} // namespace

SaveResult ProgramState::saveNow()
{
    waitForSaves();
    SaveResult result = ::saveRecord(PlayerRecord, CurrentPlayer);
    // Whatever the saves before this one found, this one is the player's news now.
    m_settledSaves = recordWriter.lastNumber();
    if (result.saved)
        savesWorkAgain();
    return result;
}

void ProgramState::savesWorkAgain()
{
    m_saveFailureShown = false;
    // The box that said the saves fail says what no longer holds: it goes.
    if (m_saveFailureBox) {
        messages.withdraw(*m_saveFailureBox);
        m_saveFailureBox.reset();
    }
}

bool ProgramState::saveRecord(QWidget* owner, std::function<void()> then)
{
    // Without a player there is no record of anyone to keep: no file is written.
    if (CurrentPlayer.isEmpty()) {
        if (then)
            then();
        return true;
    }
    const SaveResult result = saveNow();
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

void ProgramState::saveRecordSoon(QWidget* owner)
{
    if (CurrentPlayer.isEmpty())
        return;
    m_saveOwner = owner;
    recordWriter.write(RecordFile::path(CurrentPlayer), RecordFile::format(PlayerRecord));
}

void ProgramState::waitForSaves()
{
    recordWriter.waitUntilWritten();
}

const QList<PlayedGame>& ProgramState::history(QWidget* owner)
{
    Q_UNUSED(owner);
    if (CurrentPlayer.isEmpty()) {
        m_historyOf.clear();
        m_history.clear();
    } else if (m_historyOf != CurrentPlayer) {
        // The games of this sitting may still be on their way to the file.
        waitForSaves();
        m_history = loadHistory(CurrentPlayer).games;
        m_historyOf = CurrentPlayer;
    }
    return m_history;
}

void ProgramState::saveGameSoon(QWidget* owner, const PlayedGame& game)
{
    if (CurrentPlayer.isEmpty())
        return;
    // Games of a history not read yet are read with it from the file.
    if (m_historyOf == CurrentPlayer)
        m_history.append(game);
    saveRecordSoon(owner);
}

void ProgramState::backgroundSaveEnded(quint64 number, const QString& file, bool saved, const QString& reason)
{
    if (number <= m_settledSaves)
        return;
    m_settledSaves = number;
    if (saved) {
        savesWorkAgain();
        return;
    }
    if (m_saveFailureShown)
        return;
    m_saveFailureShown = true;
    m_saveFailureBox = messages.inform(m_saveOwner, SaveFailedTitle,
                                       saveFailure(SaveResult{false, file, reason})
                                           + QStringLiteral("\r\rYour game goes on; it will be saved again after the "
                                                            "next game, and when you leave the game or quit."),
                                       [this] { m_saveFailureBox.reset(); });
}

void ProgramState::saveRecordBeforeChangingPlayer(QWidget* owner, std::function<void()> go,
                                                  std::function<void()> stay)
{
    saveOrAsk(owner, QStringLiteral("Choose another player without saving it?"), std::move(go), std::move(stay));
}

void ProgramState::saveRecordBeforeQuitting(QWidget* owner, std::function<void()> quit,
                                            std::function<void()> stay)
{
    saveOrAsk(owner, QStringLiteral("Quit without saving it?"), std::move(quit), std::move(stay));
}

void ProgramState::lastSave()
{
    if (!CurrentPlayer.isEmpty())
        saveNow();
}

void ProgramState::saveOrAsk(QWidget* owner, const QString& question, std::function<void()> go,
                             std::function<void()> stay)
{
    if (CurrentPlayer.isEmpty()) {
        go();
        return;
    }
    const SaveResult result = saveNow();
    if (result.saved) {
        go();
        return;
    }
    messages.ask(owner, SaveFailedTitle, saveFailure(result) + QStringLiteral("\r\r") + question,
                 [go = std::move(go), stay = std::move(stay)](bool yes) { yes ? go() : stay(); });
}
