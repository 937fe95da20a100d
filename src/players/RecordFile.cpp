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

// The largest value a record cell holds exactly as the double it was designed as; beyond it the
// file is damaged, and the game's sums stay far from overflowing.
constexpr qint64 LargestValue = qint64(1) << 53;

} // namespace

int parse(const QByteArray& bytes, PlayerRecordTable& record)
{
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    int filled = 0;
    bool afterComma = false;  // a comma has closed a field and no value has come since
    while (filled < PlayerRecordTable::Cells) {
        while (p != end && isSeparator(*p)) {
            if (*p == ',') {
                // Two commas with nothing but blanks between: an empty field, read as 0.
                if (afterComma)
                    record.cell(filled++) = 0;
                afterComma = true;
                if (filled == PlayerRecordTable::Cells)
                    return filled;
            } else if (*p == '\r' || *p == '\n') {
                afterComma = false;
            }
            ++p;
        }
        if (p == end)
            break;
        const char* tokenEnd = p;
        while (tokenEnd != end && !isSeparator(*tokenEnd))
            ++tokenEnd;
        qint64 value = 0;
        const char* digits = (*p == '+') ? p + 1 : p;
        const auto [stop, error] = std::from_chars(digits, tokenEnd, value);
        if (digits == tokenEnd || error != std::errc() || stop != tokenEnd || value > LargestValue
            || value < -LargestValue)
            break;  // a word, a fraction or a number too large: the record is damaged here
        record.cell(filled++) = value;
        afterComma = false;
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
