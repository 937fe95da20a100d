#pragma once

#include "PlayerRecord.h"

#include <QByteArray>
#include <QString>

// The record file of a player: "<name>CLASSIC.KSF" in the program's folder, the name's very bytes
// without its outer blanks (NameBytes::trimBlanks); 34 lines of ten whole numbers, one line per
// row, CR LF.
namespace RecordFile {

QString fileName(const QString& playerName);
// The file an older version kept the record in: named from the name without any space at either
// end, a no-break space say, so that names differing only there shared one. Empty where that is
// fileName, or where it would be the file of no one's name.
QString formerFileName(const QString& playerName);
bool isRecordFileName(const QString& fileName);
QString path(const QString& playerName);

// A whole record is under 7 KB even at the largest values; a file far larger is no record.
inline constexpr qint64 MaxBytes = qint64(1024) * 1024;

QByteArray format(const PlayerRecordTable& record);

// Reads one stream of values separated by blanks, commas or line ends into the cells in file order;
// an empty field between two commas reads as 0. Stops at the first value that is not a whole number
// of at most 2^53 or at the end; returns how many cells it filled (340 means the record is whole).
// Cells not reached keep their values.
int parse(const QByteArray& bytes, PlayerRecordTable& record);

}  // namespace RecordFile

enum class LoadStatus { Loaded, Missing, Damaged };

struct LoadResult
{
    LoadStatus status;
    QString reason;  // why a damaged record could not be read
};

struct SaveResult
{
    bool saved;
    QString file;
    QString reason;  // the system's reason when the save failed
};

void clearRecord(PlayerRecordTable& record);
LoadResult loadRecord(PlayerRecordTable& record, const QString& playerName);
// Atomic: a failed save leaves the previous file whole.
SaveResult saveRecord(const PlayerRecordTable& record, const QString& playerName);
