#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& chosenFolder()
{
    static QString folder;
    return folder;
}

// The installed topics, relative to the executable: <prefix>/bin/../share/vantaro.
#ifdef VANTARO_TOPICS_FROM_BIN
constexpr const char* InstalledTopics = VANTARO_TOPICS_FROM_BIN;
#else
constexpr const char* InstalledTopics = "../share/vantaro";
#endif

} // namespace

namespace ProgramFolder {

Choice choice()
{
    if (!chosenFolder().isEmpty())
        return {chosenFolder(), chosenFolder(), false};
    static const Choice made = [] {
        const QString exe = QCoreApplication::applicationDirPath();
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Installed is what the install step says, not what the user may write: root may write
        // into /usr, and the game must never keep files there.
        const bool installed = QFileInfo::exists(
            QDir(exe).filePath(QLatin1String(InstalledTopics) + QLatin1Char('/') + QLatin1String(InstalledMark)));
        const bool beside = !installed && QFileInfo(exe).isWritable();
        const QString chosen = beside ? exe : data;
        QDir().mkpath(chosen);
        return Choice{chosen, exe, !beside, installed};
    }();
    return made;
}

QString path()
{
    return choice().players;
}

QString file(const QString& name)
{
    return QDir(path()).filePath(name);
}

QString topicFile(const QString& name)
{
    if (!chosenFolder().isEmpty())
        return QDir(chosenFolder()).filePath(name);
    const QDir exe(QCoreApplication::applicationDirPath());
    if (exe.exists(name))
        return exe.filePath(name);
    return QDir::cleanPath(exe.filePath(QLatin1String(InstalledTopics) + QLatin1Char('/') + name));
}

void setPath(const QString& folder)
{
    chosenFolder() = folder;
}

} // namespace ProgramFolder
