#include "RecordFile.h"

#include "system/NameBytes.h"
#include "system/ProgramFolder.h"
#include "system/SafeFile.h"

#include <QCoreApplication>

#include <charconv>

namespace RecordFile {

namespace {

const QString Suffix = QStringLiteral("CLASSIC.KSF");

}  // namespace

QString fileName(const QString& playerName) { return NameBytes::trimBlanks(playerName) + Suffix; }

QString formerFileName(const QString& playerName)
{
    const QString former = playerName.trimmed();
    if (former.isEmpty() || former == NameBytes::trimBlanks(playerName))
        return {};
    return former + Suffix;
}

bool isRecordFileName(const QString& fileName) { return fileName.endsWith(Suffix); }

QString path(const QString& playerName) { return ProgramFolder::file(fileName(playerName)); }

QByteArray format(const PlayerRecordTable& record)
{
    QByteArray out;
    out.reserve(qsizetype(PlayerRecordTable::Cells) * 3);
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

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// The largest value a record cell holds exactly as the double it was designed as; beyond it the
// file is damaged, and the game's sums stay far from overflowing.
constexpr qint64 LargestValue = qint64(1) << 53;

}  // namespace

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

}  // namespace RecordFile

void clearRecord(PlayerRecordTable& record) { record.clear(); }

LoadResult loadRecord(PlayerRecordTable& record, const QString& playerName)
{
    const QString place = RecordFile::path(playerName);
    // Where the players are kept nowhere, no one has a record yet.
    if (place.isEmpty())
        return {LoadStatus::Missing, {}};
    const SafeFile::ReadResult file = SafeFile::read(place, RecordFile::MaxBytes);
    if (file.status == SafeFile::ReadStatus::Missing)
        return {LoadStatus::Missing, {}};
    if (file.status != SafeFile::ReadStatus::Read)
        return {LoadStatus::Damaged, file.reason};
    const int filled = RecordFile::parse(file.bytes, record);
    if (filled < PlayerRecordTable::Cells)
        return {LoadStatus::Damaged, QCoreApplication::translate("RecordFile", "only %1 of its %2 values could be read")
                                         .arg(filled)
                                         .arg(PlayerRecordTable::Cells)};
    return {LoadStatus::Loaded, {}};
}

SaveResult saveRecord(const PlayerRecordTable& record, const QString& playerName)
{
    const QString target = RecordFile::path(playerName);
    const SafeFile::Outcome written = SafeFile::replace(target, RecordFile::format(record));
    return {written.done, target, written.reason};
}
