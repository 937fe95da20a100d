#include "ProgramState.h"

#include "widgets/MessageBoxes.h"
#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "system/NameBytes.h"
#include "system/SafeFile.h"

#include <QCoreApplication>
#include <QDir>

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
    QObject::connect(&recordWriter, &BackgroundWriter::keptAside, &recordWriter,
                     [this](quint64, const QString& file, const QString& keptAs, const QString& reason) {
                         historyKeptAside(file, keptAs, reason);
                     });
}

void ProgramState::advanceBlink()
{
    ++BlinkCount;
    if (BlinkCount > 10)
        BlinkCount = 1;
}

namespace {

QString saveFailedTitle() { return QCoreApplication::translate("ProgramState", "The Record Was Not Saved"); }
QString historyFailedTitle() { return QCoreApplication::translate("ProgramState", "The History Was Not Saved"); }

QString saveFailure(const SaveResult& result)
{
    return QCoreApplication::translate("ProgramState", "Your record could not be saved to %1:\r%2")
        .arg(NameBytes::display(result.file), result.reason);
}

QString shown(const QString& file) { return NameBytes::display(QDir::toNativeSeparators(file)); }

void tellDamagedHistory(MessageBoxes& messages, QWidget* owner, const QString& player, const HistoryLoad& load)
{
    const QString name = NameBytes::display(NameBytes::trimBlanks(player));
    const QString file = shown(HistoryFile::path(player));
    if (load.keptAs.isEmpty()) {
        messages.inform(owner, QCoreApplication::translate("ProgramState", "The History Could Not Be Read"),
                        QCoreApplication::translate("ProgramState",
                                                    "The game history of %1 in %2 could not be read (%3), and it "
                                                    "could not be kept aside (%4).\rThe file has been left as it "
                                                    "is; your record is not touched by this.")
                            .arg(name, file, load.reason, load.notKeptReason));
        return;
    }
    messages.inform(owner, QCoreApplication::translate("ProgramState", "A Damaged History Was Kept"),
                    QCoreApplication::translate("ProgramState",
                                                "The game history of %1 in %2 could not be read (%3).\rThe file "
                                                "has been kept as %4.\rThe history starts again with the next game; "
                                                "your record is not touched by this.")
                        .arg(name, file, load.reason, shown(load.keptAs)));
}

}  // namespace

SaveResult ProgramState::saveNow()
{
    const QString file = RecordFile::path(CurrentPlayer);
    if (SafeFile::inMemory()) {
        m_recordsInMemory.insert(RecordFile::fileName(CurrentPlayer), PlayerRecord);
        return {true, file, {}};
    }
    // By the writer, which then adds the games held back from the history, should it succeed.
    const SafeFile::Outcome written = recordWriter.writeNow(file, RecordFile::format(PlayerRecord));
    SaveResult result{written.done, file, written.reason};
    // Whatever the record's saves before this one found, this one is the player's news now.
    m_recordNews.settled = recordWriter.lastNumber();
    if (result.saved)
        savesWorkAgain(m_recordNews);
    return result;
}

void ProgramState::savesWorkAgain(SaveNews& news)
{
    news.failureShown = false;
    // The box that said the saves fail says what no longer holds: it goes.
    if (news.failureBox) {
        messages.withdraw(*news.failureBox);
        news.failureBox.reset();
    }
}

bool ProgramState::loadRecordKeptInMemory()
{
    const auto kept = m_recordsInMemory.constFind(RecordFile::fileName(CurrentPlayer));
    if (kept == m_recordsInMemory.constEnd())
        return false;
    PlayerRecord = *kept;
    return true;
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
    messages.inform(owner, saveFailedTitle(),
                    saveFailure(result)
                        + QCoreApplication::translate("ProgramState",
                                                      "\r\rYour game goes on; it will be saved again when you "
                                                      "leave the game or quit."),
                    std::move(then));
    return false;
}

void ProgramState::saveRecordSoon(QWidget* owner)
{
    if (CurrentPlayer.isEmpty())
        return;
    if (SafeFile::inMemory()) {
        saveNow();
        return;
    }
    m_saveOwner = owner;
    recordWriter.write(RecordFile::path(CurrentPlayer), RecordFile::format(PlayerRecord));
}

void ProgramState::waitForSaves() { recordWriter.waitUntilWritten(); }

const QList<PlayedGame>& ProgramState::history(QWidget* owner)
{
    if (CurrentPlayer.isEmpty()) {
        m_historyOf.clear();
        m_history.clear();
    } else if (m_historyOf != CurrentPlayer) {
        // The games of this sitting may still be on their way to the file.
        waitForSaves();
        HistoryLoad load = loadHistory(CurrentPlayer);
        m_history = std::move(load.games);
        // And those whose record is not saved yet are held back from it: they are the record's
        // in memory all the same.
        const QByteArray held = recordWriter.heldLines(HistoryFile::path(CurrentPlayer));
        if (!held.isEmpty())
            m_history += HistoryFile::parse(HistoryFile::header() + held).games;
        // In a sitting in memory, those it played follow what the file holds.
        m_history += m_gamesInMemory.value(RecordFile::fileName(CurrentPlayer));
        keepAsTheFileDoes();
        m_historyOf = CurrentPlayer;
        // A history that could not be kept aside is told once, as a failed save of it is.
        if (load.status == HistoryStatus::Damaged && !(load.keptAs.isEmpty() && m_historyNews.failureShown)) {
            tellDamagedHistory(messages, owner, CurrentPlayer, load);
            if (load.keptAs.isEmpty())
                m_historyNews.failureShown = true;
        }
    }
    return m_history;
}

void ProgramState::keepAsTheFileDoes()
{
    if (m_history.size() > HistoryFile::CompactAbove)
        m_history.remove(0, m_history.size() - HistoryFile::KeptGames);
}

void ProgramState::saveGameSoon(QWidget* owner, const PlayedGame& game)
{
    if (CurrentPlayer.isEmpty())
        return;
    // Games of a history not read yet are read with it from the file.
    if (m_historyOf == CurrentPlayer) {
        m_history.append(game);
        keepAsTheFileDoes();
    }
    if (SafeFile::inMemory()) {
        QList<PlayedGame>& games = m_gamesInMemory[RecordFile::fileName(CurrentPlayer)];
        games.append(game);
        if (games.size() > HistoryFile::CompactAbove)
            games.remove(0, games.size() - HistoryFile::KeptGames);
        saveNow();
        return;
    }
    saveRecordSoon(owner);
    saveHistorySoon(game);
}

void ProgramState::saveHistorySoon(const PlayedGame& game)
{
    // The record is the book of the credits: a game joins the history only once a save of the
    // record holds it, so that the history is never ahead of the record.
    recordWriter.append(
        HistoryFile::path(CurrentPlayer), HistoryFile::formatLine(game),
        {HistoryFile::header(), HistoryFile::CompactAbove, HistoryFile::KeptGames, HistoryFile::MaxBytes},
        RecordFile::path(CurrentPlayer));
}

void ProgramState::historyKeptAside(const QString& file, const QString& keptAs, const QString& reason)
{
    // The games read from it are no longer the file's: the history is read again when next asked for.
    if (!m_historyOf.isEmpty() && HistoryFile::path(m_historyOf) == file)
        m_historyOf.clear();
    messages.inform(m_saveOwner, QCoreApplication::translate("ProgramState", "A Damaged History Was Kept"),
                    QCoreApplication::translate("ProgramState",
                                                "Your game history %1 could not be added to (%2).\rThe file has "
                                                "been kept as %3.\rThe history starts again with the game just "
                                                "played; your record is not touched by this.")
                        .arg(shown(file), reason, shown(keptAs)));
}

void ProgramState::backgroundSaveEnded(quint64 number, const QString& file, bool saved, const QString& reason)
{
    const bool history = HistoryFile::isHistoryFileName(file);
    SaveNews& news = history ? m_historyNews : m_recordNews;
    if (number <= news.settled)
        return;
    news.settled = number;
    if (saved) {
        savesWorkAgain(news);
        return;
    }
    if (news.failureShown)
        return;
    news.failureShown = true;
    const QString text = history ? QCoreApplication::translate(
                                       "ProgramState",
                                       "Your game history could not be saved to %1:\r%2\r\rYour game goes on, and your "
                                       "record is saved apart from the history; the games after this one are added to "
                                       "the history once it can be written again.")
                                       .arg(NameBytes::display(file), reason)
                                 : saveFailure(SaveResult{false, file, reason})
                                       + QCoreApplication::translate(
                                           "ProgramState", "\r\rYour game goes on; it will be saved again after the "
                                                           "next game, and when you leave the game or quit.");
    news.failureBox = messages.inform(m_saveOwner, history ? historyFailedTitle() : saveFailedTitle(), text,
                                      [&news] { news.failureBox.reset(); });
}

void ProgramState::saveRecordBeforeChangingPlayer(QWidget* owner, std::function<void()> go, std::function<void()> stay)
{
    saveOrAsk(owner, QCoreApplication::translate("ProgramState", "Choose another player without saving it?"),
              std::move(go), std::move(stay));
}

void ProgramState::saveRecordBeforeQuitting(QWidget* owner, std::function<void()> quit, std::function<void()> stay)
{
    if (SafeFile::inMemory()) {
        messages.inform(owner, QCoreApplication::translate("ProgramState", "Nothing Was Kept"),
                        QCoreApplication::translate("ProgramState",
                                                    "Nothing of this sitting was kept: the game could write no "
                                                    "files, so the players added, their credits, loans, games and "
                                                    "statistics end with it."),
                        std::move(quit));
        return;
    }
    saveOrAsk(owner, QCoreApplication::translate("ProgramState", "Quit without saving it?"), std::move(quit),
              std::move(stay));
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
    messages.ask(owner, saveFailedTitle(), saveFailure(result) + QStringLiteral("\r\r") + question,
                 [this, file = result.file, go = std::move(go), stay = std::move(stay)](bool yes) {
                     if (!yes) {
                         stay();
                         return;
                     }
                     // The games the record will never hold never join the history either.
                     recordWriter.dropHeld(file);
                     m_historyOf.clear();
                     go();
                 });
}
