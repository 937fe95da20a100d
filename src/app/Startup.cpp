#include "Startup.h"

#include "HiddenScreens.h"
#include "core/ProgramState.h"
#include "frmSplash.h"
#include "frmStart.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ModalStacking.h"
#include "widgets/ScreenKeyboard.h"
#include "system/ProgramFolder.h"
#include "players/PlayerFiles.h"
#include "core/RecordFile.h"
#include "system/FolderLock.h"
#include "system/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QPointer>

namespace {

QString alreadyRunningText(const QString& players)
{
    return QCoreApplication::translate("Startup",
                                       "Vantaro is already running on the players kept in %1.\rGo on playing there; "
                                       "this copy ends without changing their files.")
        .arg(QDir::toNativeSeparators(players));
}

QString lockReplacedText(const QString& players, const FolderLock& lock)
{
    if (lock.found().isEmpty())
        return {};
    return QCoreApplication::translate("Startup",
                                       "In %1 the game found %2 in place of its lock file %3.\rIt has been moved "
                                       "aside as %4, and the game has made its own lock file there.")
        .arg(QDir::toNativeSeparators(players), lock.found(), QLatin1String(FolderLock::FileName), lock.keptAs());
}

struct StartBox
{
    QString title;
    QString text;
};

// One box after the other, each once the one before is closed.
void informInTurn(MessageBoxes& messages, const QPointer<frmStart>& owner, QList<StartBox> boxes)
{
    if (boxes.isEmpty() || !owner)
        return;
    const StartBox box = boxes.takeFirst();
    messages.inform(owner, box.title, box.text,
                    [&messages, owner, rest = std::move(boxes)] { informInTurn(messages, owner, rest); });
}

}  // namespace

std::unique_ptr<frmStart> startUp(ProgramState& state, const ProgramFolder::Choice& folder)
{
    ModalStacking::keepModalsOnTop();
    HiddenScreens::letGoOfTheirPictures();
    ScreenKeyboard::followShownScreens();
    std::unique_ptr<FolderLock> lock;
    QString unusable = folder.problem;
    if (unusable.isEmpty())
        lock = std::make_unique<FolderLock>(folder.players);
    if (lock && lock->outcome() == FolderLock::Outcome::HeldByAnother) {
        state.messages().inform(nullptr, QCoreApplication::translate("Startup", "Vantaro Is Already Running"),
                                alreadyRunningText(folder.players), [] {
                                    // Once the program's event loop runs, which a box closed at
                                    // once has not reached yet.
                                    QMetaObject::invokeMethod(
                                        QCoreApplication::instance(), [] { QCoreApplication::exit(1); },
                                        Qt::QueuedConnection);
                                });
        return nullptr;
    }
    if (lock && lock->outcome() == FolderLock::Outcome::NotPossible)
        unusable = lock->reason();
    // Whatever keeps the game from its files, the sitting is played in memory from here on, the
    // same for every cause: nothing tries a write, so no save fails.
    SafeFile::setInMemory(!unusable.isEmpty());
    // A folder that takes no lock takes no file either: there is nothing to settle in it.
    const PlayerFiles::Brought moved = lock && lock->held() ? settlePlayerFolder(folder) : PlayerFiles::Brought();
    state.session().changeRecord(clearRecord);
    frmSplash splash;
    splash.showPainted();
    auto start = std::make_unique<frmStart>(state);
    const QString lockReplaced = lock ? lockReplacedText(folder.players, *lock) : QString();
    start->holdPlayersLock(std::move(lock));
    splash.close();
    start->show();
    start->activationCheck();
    QList<StartBox> boxes;
    if (!lockReplaced.isEmpty())
        boxes.append({QCoreApplication::translate("Startup", "The Lock File Was Moved Aside"), lockReplaced});
    if (!unusable.isEmpty())
        boxes.append({PlayerFiles::unusableTitle(), PlayerFiles::unusableText(folder.players, unusable)});
    else if (moved.anything())
        boxes.append({PlayerFiles::movedTitle(),
                      PlayerFiles::movedText(folder.exeFolder, folder.players, folder.installed, moved)});
    informInTurn(state.messages(), start.get(), std::move(boxes));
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
