#include "PlayerFiles.h"

#include "core/RecordFile.h"
#include "Roster.h"
#include "system/SafeFile.h"

#include <QDir>

namespace PlayerFiles {

bool isPlayerFile(const QString& fileName)
{
    return fileName == Roster::FileName || RecordFile::isRecordFileName(fileName);
}

int removeLeftovers(const QString& folder)
{
    return SafeFile::removeLeftovers(folder, isPlayerFile);
}

QStringList bringAlong(const QString& from, const QString& to)
{
    const QDir source(from);
    const QDir target(to);
    QStringList copied;
    for (const QString& name : source.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!isPlayerFile(name))
            continue;
        // copyNew leaves whatever already stands in to alone.
        const qint64 cap = name == Roster::FileName ? Roster::MaxBytes : RecordFile::MaxBytes;
        if (SafeFile::copyNew(source.filePath(name), target.filePath(name), cap).done)
            copied.append(name);
    }
    return copied;
}

QString movedTitle()
{
    return QStringLiteral("Your Players Are Kept Elsewhere");
}

QString movedText(const QString& from, const QString& to, bool installed)
{
    const QString why = installed ? QStringLiteral("The game is installed in %1, where it keeps no files")
                                  : QStringLiteral("The program's folder %1 cannot be written");
    return (why + QStringLiteral(", so your players are kept in %2 from now on.\rTheir files have been copied there."))
        .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to));
}

} // namespace PlayerFiles
