#include "ProgramFolder.h"

#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// What a test has set: nothing where both folders are empty.
ProgramFolder::Choice& setByTest()
{
    static ProgramFolder::Choice chosen{{}, {}, false, false, {}};
    return chosen;
}

bool setForTest() { return !setByTest().players.isEmpty() || !setByTest().exeFolder.isEmpty(); }

// A test's folder of the topics: its players' folder, or where it keeps them nowhere its program's.
QString testTopics() { return setByTest().players.isEmpty() ? setByTest().exeFolder : setByTest().players; }

// The installed topics, relative to the executable: <prefix>/bin/../share/vantaro.
#ifdef VANTARO_TOPICS_FROM_BIN
constexpr const char* InstalledTopics = VANTARO_TOPICS_FROM_BIN;
#else
constexpr const char* InstalledTopics = "../share/vantaro";
#endif

}  // namespace

namespace ProgramFolder {

Choice choose(const QString& exeFolder, bool installed, bool exeFolderWritable, const QString& xdgDataHome,
              const QString& home)
{
    if (!installed && exeFolderWritable)
        return {exeFolder, exeFolder, false, false, {}};
    Choice chosen{{}, exeFolder, true, installed, {}};
    QString dataHome;
    if (QDir::isAbsolutePath(xdgDataHome))
        dataHome = xdgDataHome;
    else if (QDir::isAbsolutePath(home) && QDir::cleanPath(home) != QLatin1String("/"))
        dataHome = QDir(home).filePath(QStringLiteral(".local/share"));
    if (dataHome.isEmpty()) {
        // Never a folder at the file system's root instead.
        chosen.problem = QCoreApplication::translate("ProgramFolder",
                                                     "there is no home folder (HOME), and no XDG_DATA_HOME either");
        return chosen;
    }
    const QString players = QDir::cleanPath(QDir(dataHome).filePath(
        QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName()));
    const SafeFile::Outcome made = SafeFile::makeFolder(players);
    if (made.done)
        chosen.players = players;
    else
        chosen.problem = QCoreApplication::translate("ProgramFolder", "%1 cannot be made: %2")
                             .arg(QDir::toNativeSeparators(players), made.reason);
    return chosen;
}

Choice choice()
{
    if (setForTest())
        return setByTest();
    static const Choice made = [] {
        const QString exe = QCoreApplication::applicationDirPath();
        // Installed is what the install step says, not what the user may write: root may write
        // into /usr, and the game must never keep files there.
        const bool installed = QFileInfo::exists(
            QDir(exe).filePath(QLatin1String(InstalledTopics) + QLatin1Char('/') + QLatin1String(InstalledMark)));
        return choose(exe, installed, QFileInfo(exe).isWritable(), qEnvironmentVariable("XDG_DATA_HOME"),
                      qEnvironmentVariable("HOME"));
    }();
    return made;
}

QString path() { return choice().players; }

QString file(const QString& name)
{
    // Nowhere is nowhere: never the working folder a relative name would land in.
    const QString players = path();
    return players.isEmpty() ? QString() : SafeFile::inFolder(players, name);
}

QString topicFile(const QString& name)
{
    if (setForTest())
        return QDir(testTopics()).filePath(name);
    const QDir exe(QCoreApplication::applicationDirPath());
    if (exe.exists(name))
        return exe.filePath(name);
    return QDir::cleanPath(exe.filePath(QLatin1String(InstalledTopics) + QLatin1Char('/') + name));
}

void setPath(const QString& folder) { setByTest() = Choice{folder, folder, false, false, {}}; }

void setChoice(const Choice& chosen) { setByTest() = chosen; }

}  // namespace ProgramFolder
