#include "RecordFile.h"

#include "platform/ProgramFolder.h"

#include <QFile>
#include <QSaveFile>

#include <charconv>

namespace RecordFile {

QString fileName(const QString& playerName)
{
    return playerName.trimmed() + QStringLiteral("CLASSIC.KSF");
}

QString path(const QString& playerName)
{
    return ProgramFolder::file(fileName(playerName));
}

QByteArray format(const PlayerRecordTable& record)
{
    QByteArray out;
    out.reserve(PlayerRecordTable::Cells * 3);
    for (int row = 0; row < PlayerRecordTable::Rows; ++row) {
        for (int column = 1; column <= PlayerRecordTable::Columns; ++column) {
            if (column > 1)
                out += ' ';
            out += QByteArray::number(record(column, row));
        }
        out += "\r\n";
    }
    return out;
}

namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

} // namespace

int parse(const QByteArray& bytes, PlayerRecordTable& record)
{
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    int filled = 0;
    while (filled < PlayerRecordTable::Cells) {
        while (p != end && isSeparator(*p))
            ++p;
        if (p == end)
            break;
        const char* tokenEnd = p;
        while (tokenEnd != end && !isSeparator(*tokenEnd))
            ++tokenEnd;
        qint64 value = 0;
        const char* digits = (*p == '+') ? p + 1 : p;
        const auto [stop, error] = std::from_chars(digits, tokenEnd, value);
        if (digits == tokenEnd || error != std::errc() || stop != tokenEnd)
            break;  // a word, a fraction or a number too large: the record is damaged here
        record.cell(filled++) = value;
        p = tokenEnd;
    }
    return filled;
}

} // namespace RecordFile

void ClearRecord(PlayerRecordTable& record)
{
    record.clear();
}

LoadResult LoadRecord(PlayerRecordTable& record, const QString& playerName)
{
    QFile file(RecordFile::path(playerName));
    if (!file.exists())
        return {LoadStatus::Missing, {}};
    if (!file.open(QIODevice::ReadOnly))
        return {LoadStatus::Damaged, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {LoadStatus::Damaged, file.errorString()};
    const int filled = RecordFile::parse(bytes, record);
    if (filled < PlayerRecordTable::Cells)
        return {LoadStatus::Damaged,
                QStringLiteral("only %1 of its %2 values could be read").arg(filled).arg(PlayerRecordTable::Cells)};
    return {LoadStatus::Loaded, {}};
}

SaveResult SaveRecord(const PlayerRecordTable& record, const QString& playerName)
{
    const QString target = RecordFile::path(playerName);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return {false, target, file.errorString()};
    file.write(RecordFile::format(record));
    if (!file.commit())
        return {false, target, file.errorString()};
    return {true, target, {}};
}
