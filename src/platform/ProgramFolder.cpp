#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& chosenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

namespace ProgramFolder {

QString path()
{
    if (chosenFolder().isEmpty())
        return QCoreApplication::applicationDirPath();
    return chosenFolder();
}

void setPath(const QString& folder)
{
    chosenFolder() = folder;
}

QString file(const QString& name)
{
    return QDir(path()).filePath(name);
}

} // namespace ProgramFolder
