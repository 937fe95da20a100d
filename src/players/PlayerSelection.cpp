#include "PlayerSelection.h"

#include "PlayerFiles.h"
#include "system/ProgramFolder.h"

#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "core/ProgramState.h"
#include "widgets/MessageBoxes.h"
#include "system/NameBytes.h"
#include "system/SafeFile.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace PlayerSelection {

namespace {

QString shown(const QString& file) { return NameBytes::display(QDir::toNativeSeparators(file)); }

// A whole record read from file into record; false, and record untouched, where there is none.
bool readWholeRecord(const QString& file, PlayerRecordTable& record)
{
    const SafeFile::ReadResult read = SafeFile::read(file, RecordFile::MaxBytes);
    PlayerRecordTable whole;
    if (read.status != SafeFile::ReadStatus::Read || RecordFile::parse(read.bytes, whole) < PlayerRecordTable::Cells)
        return false;
    record = whole;
    return true;
}

// The fresh record: all zeros, written for the session's player and read back once. Whatever the
// second reading finds, the selection goes on from here; it is never retried.
void replaceWithFresh(ProgramState& state, QWidget* owner, std::function<void(Outcome)> done)
{
    state.session().changeRecord(clearRecord);
    state.saveRecord(owner, [&state, done = std::move(done)] {
        if (state.session().readRecordFile().status != LoadStatus::Loaded)
            state.session().changeRecord(clearRecord);
        done(Outcome::Ready);
    });
}

// An older version named a player's files from the name without any space at either end, so that
// "Ann" and "Ann" with a no-break space after it shared one record and one history. Where the
// player's own record is missing, a whole record under that former name is the player's: it goes
// into the record, to be saved under the player's own name, and its history is copied beside
// it. The former files stay as they are: they may be another player's too. Nothing when there is
// no such record; else the text of a box when the history could not come along.
std::optional<QString> takeFormerRecord(ProgramState& state, const ProgramFolder::Choice& folder)
{
    const QString fileName = RecordFile::formerFileName(state.session().player());
    if (fileName.isEmpty() || folder.players.isEmpty())
        return std::nullopt;
    // Where the players moved to the data folder, it may have stayed beside the program.
    QString where = folder.players;
    if (folder.fellBack && !SafeFile::exists(SafeFile::inFolder(where, fileName)))
        where = folder.exeFolder;
    if (!state.session().changeRecord(
            [&](PlayerRecordTable& record) { return readWholeRecord(SafeFile::inFolder(where, fileName), record); }))
        return std::nullopt;

    // The history's former name is made the same way. A sitting in memory copies nothing.
    const QString formerHistory = SafeFile::inFolder(where, HistoryFile::fileName(state.session().player().trimmed()));
    const QString history = HistoryFile::path(state.session().player());
    if (SafeFile::inMemory() || history == formerHistory || !SafeFile::isRegular(formerHistory)
        || SafeFile::exists(history))
        return QString();
    const SafeFile::Outcome copied = SafeFile::copyNew(formerHistory, history, HistoryFile::MaxBytes);
    if (copied.done)
        return QString();
    return QCoreApplication::translate("PlayerSelection",
                                       "The game history of %1 in %2 could not be copied to %3 (%4).\r"
                                       "It stays where it is; your record is not touched by this.")
        .arg(NameBytes::display(NameBytes::trimBlanks(state.session().player())), shown(formerHistory), shown(history),
             copied.reason);
}

}  // namespace

void loadWithRecovery(ProgramState& state, QWidget* owner, std::function<void(Outcome)> done)
{
    // Chosen again in a sitting in memory: the record as the sitting left it.
    if (state.session().loadRecordKeptInMemory()) {
        done(Outcome::Ready);
        return;
    }
    const LoadResult loaded = state.session().readRecordFile();
    if (loaded.status == LoadStatus::Loaded) {
        done(Outcome::Ready);
        return;
    }
    if (loaded.status == LoadStatus::Missing) {
        // A record that stayed beside the program when the players moved to the data folder is
        // the player's, not a fresh one: it is brought along now.
        const ProgramFolder::Choice folder = ProgramFolder::choice();
        const QString fileName = RecordFile::fileName(state.session().player());
        const QString behind = SafeFile::inFolder(folder.exeFolder, fileName);
        const bool stayedBehind = folder.fellBack && SafeFile::isRegular(behind);
        // A sitting in memory copies nothing along: the record is read where it stayed.
        if (stayedBehind && SafeFile::inMemory() && state.session().changeRecord([&](PlayerRecordTable& record) {
                return readWholeRecord(behind, record);
            })) {
            done(Outcome::Ready);
            return;
        }
        if (!stayedBehind || SafeFile::inMemory()) {
            if (const std::optional<QString> historyLeft = takeFormerRecord(state, folder)) {
                auto save = [&state, owner, done = std::move(done)]() mutable {
                    state.saveRecord(owner, [done = std::move(done)] { done(Outcome::Ready); });
                };
                if (historyLeft->isEmpty())
                    save();
                else
                    state.messages().inform(
                        owner,
                        QCoreApplication::translate("PlayerSelection", "The Game History Could Not Be Brought Along"),
                        *historyLeft, std::move(save));
                return;
            }
            replaceWithFresh(state, owner, std::move(done));
            return;
        }
        // The history comes along with it where it can; one that cannot stays behind as it is.
        const QString history = HistoryFile::fileName(state.session().player());
        if (SafeFile::isRegular(SafeFile::inFolder(folder.exeFolder, history)))
            PlayerFiles::bringAlongFile(folder.exeFolder, folder.players, history);
        QString reason;
        if (PlayerFiles::bringAlongFile(folder.exeFolder, folder.players, fileName, &reason)
            && state.session().readRecordFile().status == LoadStatus::Loaded) {
            done(Outcome::Ready);
            return;
        }
        state.session().changeRecord(clearRecord);
        // Named before done: giving up puts the previous player back into the session.
        const QString name = NameBytes::display(NameBytes::trimBlanks(state.session().player()));
        done(Outcome::Abandoned);
        state.messages().inform(
            owner, QCoreApplication::translate("PlayerSelection", "The Record Could Not Be Brought Along"),
            QCoreApplication::translate("PlayerSelection",
                                        "The record of %1 is still in %2 and could not be copied to %3 (%4).\r"
                                        "%1 has not been selected; the next start tries again.")
                .arg(name, shown(behind), shown(folder.players),
                     reason.isEmpty() ? QCoreApplication::translate("PlayerSelection", "it could not be read there")
                                      : reason));
        return;
    }

    const QString name = NameBytes::display(NameBytes::trimBlanks(state.session().player()));
    const QString file = RecordFile::path(state.session().player());
    const SafeFile::KeptAside kept = SafeFile::keepAside(file);
    if (!kept.kept) {
        // Given up at once, before the box: a save while it is up (a termination signal) must
        // find the previous player back, not this one with half a damaged record.
        done(Outcome::Abandoned);
        state.messages().inform(
            owner, QCoreApplication::translate("PlayerSelection", "The Record Could Not Be Read"),
            QCoreApplication::translate("PlayerSelection",
                                        "The record of %1 in %2 could not be read (%3), and it could not be "
                                        "kept aside (%4).\rThe file has been left as it is, and %1 has not "
                                        "been selected.")
                .arg(name, shown(file), loaded.reason, kept.reason));
        return;
    }
    // What the damaged file gave is dropped now, not when the box is closed.
    state.session().changeRecord(clearRecord);
    state.messages().inform(
        owner, QCoreApplication::translate("PlayerSelection", "A Damaged Record Was Kept"),
        QCoreApplication::translate("PlayerSelection",
                                    "The record of %1 could not be read (%2).\rThe file has been kept as %3.\r"
                                    "%1 starts again with a new record.")
            .arg(name, loaded.reason, shown(kept.file)),
        [&state, owner, done = std::move(done)]() mutable { replaceWithFresh(state, owner, std::move(done)); });
}

}  // namespace PlayerSelection
