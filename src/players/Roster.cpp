#include "Roster.h"

#include "platform/ProgramFolder.h"

#include <QFile>
#include <QSaveFile>

namespace Roster {

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Steps over one line end: CR LF, a lone CR or a lone LF.
qsizetype skipLineEnd(const QByteArray& bytes, qsizetype p)
{
    if (bytes.at(p) == '\r' && p + 1 < bytes.size() && bytes.at(p + 1) == '\n')
        return p + 2;
    return p + 1;
}

} // namespace

QString path()
{
    return ProgramFolder::file(QStringLiteral("player.dat"));
}

QStringList parse(const QByteArray& bytes)
{
    QStringList names;
    const qsizetype size = bytes.size();
    qsizetype p = 0;
    while (p < size) {
        while (p < size && isBlank(bytes.at(p)))
            ++p;
        if (p == size)
            break;  // blanks after the last line hold no name
        QByteArray name;
        if (p < size && bytes.at(p) == '"') {
            // A quoted name ends at its closing quote; a line without one ends the name at the
            // line end, so one broken line cannot swallow the names after it.
            const qsizetype start = ++p;
            while (p < size && bytes.at(p) != '"' && !isLineEnd(bytes.at(p)))
                ++p;
            name = bytes.mid(start, p - start);
            // Whatever stands between the closing quote and the next separator is not part of it.
            while (p < size && bytes.at(p) != ',' && !isLineEnd(bytes.at(p)))
                ++p;
        } else {
            const qsizetype start = p;
            while (p < size && bytes.at(p) != ',' && !isLineEnd(bytes.at(p)))
                ++p;
            name = bytes.mid(start, p - start);
            while (!name.isEmpty() && isBlank(name.back()))
                name.chop(1);
        }
        names.append(QString::fromUtf8(name));
        if (p < size)
            p = bytes.at(p) == ',' ? p + 1 : skipLineEnd(bytes, p);
    }
    return names;
}

QByteArray line(const QString& name)
{
    return '"' + name.trimmed().toUtf8() + "\"\r\n";
}

ReadResult LoadRoster()
{
    QFile file(path());
    if (!file.exists())
        return {true, {}, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {false, {}, file.errorString()};
    return {true, parse(bytes), {}};
}

AppendResult append(const QString& name)
{
    const QString target = path();
    QByteArray bytes;
    QFile existing(target);
    if (existing.exists()) {
        // The earlier lines must come through whole; a roster that cannot be read is not replaced.
        if (!existing.open(QIODevice::ReadOnly))
            return {false, target, existing.errorString()};
        bytes = existing.readAll();
        if (existing.error() != QFileDevice::NoError)
            return {false, target, existing.errorString()};
        existing.close();
    }
    // A hand-edited last line without its line end would run into the new name.
    if (!bytes.isEmpty() && !isLineEnd(bytes.back()))
        bytes += "\r\n";
    bytes += line(name);

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return {false, target, file.errorString()};
    file.write(bytes);
    if (!file.commit())
        return {false, target, file.errorString()};
    return {true, target, {}};
}

} // namespace Roster
