#include "Startup.h"

#include "core/ProgramState.h"
#include "frmSplash.h"
#include "frmStart.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ModalStacking.h"
#include "system/ProgramFolder.h"
#include "players/PlayerFiles.h"
#include "core/RecordFile.h"
#include "system/FolderLock.h"
#include "system/SafeFile.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString alreadyRunningText(const QString& players)
{
    return QCoreApplication::translate("Startup",
                                       "Vantaro is already running on the players kept in %1.\rGo on playing there; "
                                       "this copy ends without changing their files.")
        .arg(QDir::toNativeSeparators(players));
}

}  // namespace

std::unique_ptr<frmStart> startUp(ProgramState& state, const ProgramFolder::Choice& folder)
{
    ModalStacking::keepModalsOnTop();
    std::unique_ptr<FolderLock> lock;
    QString unusable = folder.problem;
    if (unusable.isEmpty())
        lock = std::make_unique<FolderLock>(folder.players);
    if (lock && lock->outcome() == FolderLock::Outcome::HeldByAnother) {
        state.messages.inform(nullptr, QCoreApplication::translate("Startup", "Vantaro Is Already Running"),
                              alreadyRunningText(folder.players), [] {
                                  // Once the program's event loop runs, which a box closed at
                                  // once has not reached yet.
                                  QMetaObject::invokeMethod(
                                      QCoreApplication::instance(), [] { QCoreApplication::exit(1); },
                                      Qt::QueuedConnection);
                              });
        return nullptr;
    }
    if (lock && lock->outcome() == FolderLock::Outcome::NotPossible) {
        const SafeFile::Outcome probe = SafeFile::probeWritable(folder.players);
        unusable = QCoreApplication::translate("Startup", "it cannot be written: %1")
                       .arg(probe.done
                                ? QCoreApplication::translate("Startup", "the game's lock file cannot be made there")
                                : probe.reason);
    }
    // A folder that takes no lock takes no file either: there is nothing to settle in it.
    const PlayerFiles::Brought moved = lock && lock->held() ? settlePlayerFolder(folder) : PlayerFiles::Brought();
    clearRecord(state.PlayerRecord);
    frmSplash splash;
    splash.showPainted();
    auto start = std::make_unique<frmStart>(state);
    start->holdPlayersLock(std::move(lock));
    splash.close();
    start->show();
    start->activationCheck();
    if (!unusable.isEmpty())
        state.messages.inform(start.get(), PlayerFiles::unusableTitle(),
                              PlayerFiles::unusableText(folder.players, unusable));
    else if (!moved.copied.isEmpty() || !moved.left.isEmpty())
        state.messages.inform(start.get(), PlayerFiles::movedTitle(),
                              PlayerFiles::movedText(folder.exeFolder, folder.players, folder.installed, moved));
    return start;
}

PlayerFiles::Brought settlePlayerFolder(const ProgramFolder::Choice& folder)
{
    PlayerFiles::Brought moved;
    if (folder.fellBack)
        moved = PlayerFiles::bringAlong(folder.exeFolder, folder.players);
    PlayerFiles::removeLeftovers(folder.players);
    return moved;
}
