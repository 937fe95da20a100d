#include "PlayerFiles.h"

#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "Roster.h"
#include "system/SafeFile.h"

#include <QCoreApplication>
#include <QDir>

namespace PlayerFiles {

bool isPlayerFile(const QString& fileName)
{
    return fileName == Roster::FileName || RecordFile::isRecordFileName(fileName)
           || HistoryFile::isHistoryFileName(fileName);
}

int removeLeftovers(const QString& folder) { return SafeFile::removeLeftovers(folder, isPlayerFile); }

namespace {

enum class Copy { Copied, AlreadyThere, Failed };

Copy copyChecked(const QString& from, const QString& to, const QString& fileName, QString& reason)
{
    const QString source = SafeFile::inFolder(from, fileName);
    const QString target = SafeFile::inFolder(to, fileName);
    if (SafeFile::exists(target))
        return Copy::AlreadyThere;  // never replaced
    const qint64 cap = fileName == Roster::FileName               ? Roster::MaxBytes
                       : HistoryFile::isHistoryFileName(fileName) ? HistoryFile::MaxBytes
                                                                  : RecordFile::MaxBytes;
    const SafeFile::Outcome copied = SafeFile::copyNew(source, target, cap);
    if (!copied.done) {
        reason = copied.reason;
        return Copy::Failed;
    }
    // Said to be there only once it reads back as its original, size and bytes.
    const SafeFile::ReadResult original = SafeFile::read(source, cap);
    const SafeFile::ReadResult copy = SafeFile::read(target, cap);
    if (original.status != SafeFile::ReadStatus::Read || copy.status != SafeFile::ReadStatus::Read
        || copy.bytes != original.bytes) {
        SafeFile::remove(target);
        reason = QCoreApplication::translate("PlayerFiles", "the copy did not read back as the original");
        return Copy::Failed;
    }
    return Copy::Copied;
}

}  // namespace

Brought bringAlong(const QString& from, const QString& to)
{
    Brought brought;
    for (const QString& name : SafeFile::list(from)) {
        if (!isPlayerFile(name) || !SafeFile::isRegular(SafeFile::inFolder(from, name)))
            continue;
        QString reason;
        switch (copyChecked(from, to, name, reason)) {
        case Copy::Copied:
            brought.copied.append(name);
            break;
        case Copy::AlreadyThere:
            break;
        case Copy::Failed:
            if (brought.left.isEmpty())
                brought.reason = reason;
            brought.left.append(name);
            break;
        }
    }
    return brought;
}

bool bringAlongFile(const QString& from, const QString& to, const QString& fileName, QString* reason)
{
    QString why;
    const bool there = copyChecked(from, to, fileName, why) != Copy::Failed;
    if (reason)
        *reason = why;
    return there;
}

QString unusableTitle() { return QCoreApplication::translate("PlayerFiles", "Your Players Cannot Be Kept"); }

QString unusableText(const QString& folder, const QString& reason)
{
    const QString where =
        folder.isEmpty()
            ? QCoreApplication::translate("PlayerFiles", "There is no folder to keep your players in: %1.").arg(reason)
            : QCoreApplication::translate("PlayerFiles", "Your players are kept in %1, but %2.")
                  .arg(QDir::toNativeSeparators(folder), reason);
    return where
           + QCoreApplication::translate("PlayerFiles", "\rYou can play, but nothing is saved until that is mended.");
}

QString movedTitle() { return QCoreApplication::translate("PlayerFiles", "Your Players Are Kept Elsewhere"); }

QString movedText(const QString& from, const QString& to, bool installed, const Brought& brought)
{
    const QString why = installed ? QCoreApplication::translate(
                            "PlayerFiles", "The game is installed in %1, where it keeps no files, so your "
                                           "players are kept in %2 from now on.")
                                  : QCoreApplication::translate(
                                      "PlayerFiles", "The program's folder %1 cannot be written, so your players are "
                                                     "kept in %2 from now on.");
    QString text = why.arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)) + QLatin1Char('\r');
    if (brought.left.isEmpty())
        return text + QCoreApplication::translate("PlayerFiles", "Their files have been copied there.");
    if (!brought.copied.isEmpty())
        text += QCoreApplication::translate("PlayerFiles", "These files have been copied there: %1.")
                    .arg(brought.copied.join(QStringLiteral(", ")))
                + QLatin1Char('\r');
    return text
           + QCoreApplication::translate("PlayerFiles",
                                         "These could not be copied (%1) and stay where they were for now: %2.\r"
                                         "The next start tries again.")
                 .arg(brought.reason, brought.left.join(QStringLiteral(", ")));
}

}  // namespace PlayerFiles
