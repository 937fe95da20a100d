#include "PlayerFiles.h"

#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "Roster.h"
#include "system/NameBytes.h"
#include "system/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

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

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// Adds to the roster in to the players of the roster in from that it lacks: a player is the record
// file its name gives, so no one is listed twice. The whole list is written at once and read back.
bool joinRosters(const QString& from, const QString& to, QStringList& joined, QString& reason)
{
    const SafeFile::ReadResult theirs = SafeFile::read(SafeFile::inFolder(from, Roster::FileName), Roster::MaxBytes);
    const QString target = SafeFile::inFolder(to, Roster::FileName);
    const SafeFile::ReadResult ours = SafeFile::read(target, Roster::MaxBytes);
    for (const SafeFile::ReadResult* roster : {&theirs, &ours}) {
        if (roster->status != SafeFile::ReadStatus::Read) {
            reason = roster->reason;
            return false;
        }
    }
    QSet<QString> listed;
    for (const QString& name : Roster::parse(ours.bytes))
        listed.insert(RecordFile::fileName(name));
    QByteArray bytes = ours.bytes;
    if (bytes.startsWith(ByteOrderMark))
        bytes.remove(0, ByteOrderMark.size());
    if (!bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r')
        bytes += "\r\n";
    QStringList added;
    for (const QString& name : Roster::parse(theirs.bytes)) {
        // Blanks alone are no one's name: such an entry can never be chosen.
        const QString file = RecordFile::fileName(name);
        if (file == RecordFile::fileName(QString()) || listed.contains(file))
            continue;
        listed.insert(file);
        bytes += Roster::line(name);
        added.append(name);
    }
    if (added.isEmpty())
        return true;
    if (bytes.size() > Roster::MaxBytes) {
        reason = QCoreApplication::translate("PlayerFiles", "the players list would be larger than it may be");
        return false;
    }
    const SafeFile::Outcome written = SafeFile::replace(target, bytes);
    if (!written.done) {
        reason = written.reason;
        return false;
    }
    const SafeFile::ReadResult check = SafeFile::read(target, Roster::MaxBytes);
    if (check.status != SafeFile::ReadStatus::Read || check.bytes != bytes) {
        reason = QCoreApplication::translate("PlayerFiles", "the players list did not read back as written");
        return false;
    }
    joined = added;
    return true;
}

}  // namespace

Brought bringAlong(const QString& from, const QString& to)
{
    Brought brought;
    const auto failed = [&brought](const QString& name, const QString& reason) {
        if (brought.left.isEmpty())
            brought.reason = reason;
        brought.left.append(name);
    };
    // The roster first: a record that is across while its name is not is a player no one can
    // choose, and once the disk is full the roster would be the file to stay behind.
    if (SafeFile::isRegular(SafeFile::inFolder(from, Roster::FileName))) {
        QString reason;
        if (!SafeFile::exists(SafeFile::inFolder(to, Roster::FileName))) {
            if (copyChecked(from, to, Roster::FileName, reason) == Copy::Copied)
                brought.copied.append(Roster::FileName);
            else
                failed(Roster::FileName, reason);
        } else if (!joinRosters(from, to, brought.joined, reason)) {
            failed(Roster::FileName, reason);
        }
    }
    for (const QString& name : SafeFile::list(from)) {
        if (name == Roster::FileName || !isPlayerFile(name) || !SafeFile::isRegular(SafeFile::inFolder(from, name)))
            continue;
        QString reason;
        switch (copyChecked(from, to, name, reason)) {
        case Copy::Copied:
            brought.copied.append(name);
            break;
        case Copy::AlreadyThere:
            break;
        case Copy::Failed:
            failed(name, reason);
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
    if (folder.isEmpty())
        return QCoreApplication::translate("PlayerFiles", "There is no folder to keep your players in: %1.").arg(reason)
               + QCoreApplication::translate("PlayerFiles",
                                             "\rYou can play all the same, in memory alone: add a player, borrow at "
                                             "the ATM and play, but no file is written and nothing of this sitting "
                                             "is kept once you quit.");
    return QCoreApplication::translate("PlayerFiles", "Your players are kept in %1, but %2.")
               .arg(QDir::toNativeSeparators(folder), reason)
           + QCoreApplication::translate("PlayerFiles",
                                         "\rYou can play all the same, in memory alone: the players kept there can "
                                         "be chosen and others added, but no file is written and nothing of this "
                                         "sitting is kept once you quit.");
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
    if (brought.left.isEmpty() && brought.joined.isEmpty())
        return text + QCoreApplication::translate("PlayerFiles", "Their files have been copied there.");
    QStringList said;
    if (!brought.copied.isEmpty())
        said.append(QCoreApplication::translate("PlayerFiles", "These files have been copied there: %1.")
                        .arg(brought.copied.join(QStringLiteral(", "))));
    if (!brought.joined.isEmpty()) {
        QStringList names;
        for (const QString& name : brought.joined)
            names.append(NameBytes::display(NameBytes::trimBlanks(name)));
        said.append(QCoreApplication::translate("PlayerFiles", "These players have been added to the players list "
                                                               "there: %1.")
                        .arg(names.join(QStringLiteral(", "))));
    }
    if (!brought.left.isEmpty())
        said.append(QCoreApplication::translate("PlayerFiles",
                                                "These could not be copied (%1) and stay where they were for now: "
                                                "%2.\rThe next start tries again.")
                        .arg(brought.reason, brought.left.join(QStringLiteral(", "))));
    return text + said.join(QLatin1Char('\r'));
}

}  // namespace PlayerFiles
