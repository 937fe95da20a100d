#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The roster player.dat in the program's folder: one player a line, each name in double quotes,
// CR LF, in the order the names were added. A name is the bytes of its line (NameBytes): UTF-8 as
// the game writes it, or an older 8-bit code page. A byte-order mark before the first name is
// skipped, and dropped when the roster is written again.
namespace Roster {

inline const QString FileName = QStringLiteral("player.dat");
QString path();

// Thousands of players at the longest name; a file far larger is no roster.
inline constexpr qint64 MaxBytes = qint64(4) * 1024 * 1024;

// The names in file order. A quoted name runs to its closing quote and loses the quotes; an
// unquoted one runs to the next comma or line end, without its outer blanks.
QStringList parse(const QByteArray& bytes);

// The line an added name takes: the name without its outer blanks (NameBytes::trimBlanks),
// quoted, CR LF.
QByteArray line(const QString& name);

struct ReadResult
{
    bool read;          // false: the file exists but could not be read
    QStringList names;  // a missing file gives none
    QString reason;
    QString keptAs;  // where a roster that is no file of names (a link, a FIFO, far too large) now is
};

// A roster that is a link, a special file or far too large is renamed aside, and the list is
// empty; one that merely cannot be read is left as it is.
ReadResult loadRoster();

struct AppendResult
{
    bool saved;
    QString file;
    QString reason;  // the system's reason when the name could not be added
};

// Adds one name after every earlier line. Atomic: a failed write leaves the previous file whole.
AppendResult append(const QString& name);

}  // namespace Roster
