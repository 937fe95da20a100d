#include "Roster.h"

#include "system/NameBytes.h"
#include "system/ProgramFolder.h"
#include "system/SafeFile.h"

#include <QCoreApplication>

namespace Roster {

namespace {

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Steps over one line end: CR LF, a lone CR or a lone LF.
qsizetype skipLineEnd(const QByteArray& bytes, qsizetype p)
{
    if (bytes.at(p) == '\r' && p + 1 < bytes.size() && bytes.at(p + 1) == '\n')
        return p + 2;
    return p + 1;
}

}  // namespace

QString path() { return ProgramFolder::file(FileName); }

namespace {

// The name that begins at p, p left at the separator or line end after it. A quoted name ends at
// its closing quote; a line without one ends the name at the line end, so one broken line cannot
// swallow the names after it. Whatever stands between the closing quote and the next separator is
// not part of it.
QByteArray quotedName(const QByteArray& bytes, qsizetype& p)
{
    const qsizetype size = bytes.size();
    const qsizetype start = ++p;
    while (p < size && bytes.at(p) != '"' && !isLineEnd(bytes.at(p)))
        ++p;
    QByteArray name = bytes.mid(start, p - start);
    while (p < size && bytes.at(p) != ',' && !isLineEnd(bytes.at(p)))
        ++p;
    return name;
}

// An unquoted name: up to the separator or line end, without the blanks before it.
QByteArray plainName(const QByteArray& bytes, qsizetype& p)
{
    const qsizetype size = bytes.size();
    const qsizetype start = p;
    while (p < size && bytes.at(p) != ',' && !isLineEnd(bytes.at(p)))
        ++p;
    QByteArray name = bytes.mid(start, p - start);
    while (!name.isEmpty() && isBlank(name.back()))
        name.chop(1);
    return name;
}

}  // namespace

QStringList parse(const QByteArray& bytes)
{
    QStringList names;
    const qsizetype size = bytes.size();
    // A byte-order mark, as some editors save the file, is no part of the first name.
    qsizetype p = bytes.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    while (p < size) {
        while (p < size && isBlank(bytes.at(p)))
            ++p;
        if (p == size)
            break;  // blanks after the last line hold no name
        const QByteArray name = bytes.at(p) == '"' ? quotedName(bytes, p) : plainName(bytes, p);
        names.append(NameBytes::decode(name));
        if (p < size)
            p = bytes.at(p) == ',' ? p + 1 : skipLineEnd(bytes, p);
    }
    return names;
}

QByteArray line(const QString& name) { return '"' + NameBytes::encode(NameBytes::trimBlanks(name)) + "\"\r\n"; }

ReadResult loadRoster()
{
    const QString file = path();
    // Where the players are kept nowhere, there is no list of them yet.
    if (file.isEmpty())
        return {true, {}, {}, {}};
    const SafeFile::ReadResult roster = SafeFile::read(file, MaxBytes);
    switch (roster.status) {
    case SafeFile::ReadStatus::Read:
        return {true, parse(roster.bytes), {}, {}};
    case SafeFile::ReadStatus::Missing:
        return {true, {}, {}, {}};
    case SafeFile::ReadStatus::Failed:
        return {false, {}, roster.reason, {}};
    case SafeFile::ReadStatus::NotRegular:
    case SafeFile::ReadStatus::TooLarge:
        break;
    }
    // No roster at all: put aside, so that the players can be added again.
    const SafeFile::KeptAside kept = SafeFile::keepAside(file);
    if (!kept.kept)
        return {false,
                {},
                QCoreApplication::translate("Roster", "%1, and it could not be kept aside: %2")
                    .arg(roster.reason, kept.reason),
                {}};
    return {false, {}, roster.reason, kept.file};
}

AppendResult append(const QString& name)
{
    const QString target = path();
    const SafeFile::ReadResult existing = SafeFile::read(target, MaxBytes);
    // The earlier lines must come through whole; a roster that cannot be read is not replaced.
    if (existing.status != SafeFile::ReadStatus::Read && existing.status != SafeFile::ReadStatus::Missing)
        return {false, target, existing.reason};
    QByteArray bytes = existing.bytes;
    if (bytes.startsWith(ByteOrderMark))
        bytes.remove(0, ByteOrderMark.size());  // never written back
    // A hand-edited last line without its line end would run into the new name.
    if (!bytes.isEmpty() && !isLineEnd(bytes.back()))
        bytes += "\r\n";
    bytes += line(name);
    if (bytes.size() > MaxBytes)
        return {false, target,
                QCoreApplication::translate("Roster", "the players list would be larger than it may be")};

    const SafeFile::Outcome written = SafeFile::replace(target, bytes);
    return {written.done, target, written.reason};
}

}  // namespace Roster
