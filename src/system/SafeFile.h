#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

// The player files' access to the disk: only regular files are read or written, reads are capped
// and never block, and a replacement is atomic and checked at every step. Every path is a full one,
// from the file system's root: an empty or relative path is refused, never taken from the working
// folder.
namespace SafeFile {

// A sitting in memory: where the game can keep no files (no players' folder, or one it cannot
// write), start-up says so and turns this on for the rest of the run. The savers ask here and keep
// what they would write in memory; whatever still comes this way to write, rename or remove a file
// is refused, and reading goes on as ever.
void setInMemory(bool on);
bool inMemory();

enum class ReadStatus {
    Read,
    Missing,     // nothing at all by that name
    NotRegular,  // a link, a directory, a FIFO or a device
    TooLarge,    // more bytes than the reader's cap
    Failed,      // a regular file that could not be read
};

struct ReadResult
{
    ReadStatus status;
    QByteArray bytes;
    QString reason;  // why it was not read, for the user
};

ReadResult read(const QString& path, qint64 cap);

struct Outcome
{
    bool done;
    QString reason;  // the system's reason when it failed
    int error = 0;   // its error number
    // Nothing was written because what stands at the path is no file of the kind asked for: a
    // link or a special file, or for an addition a file of another first line or too large.
    bool refused = false;
};

// Writes bytes to a temporary file beside path, makes them durable, then renames it over path.
// A link or special file at path is refused, never written through. A failure up to the rename
// leaves the previous file byte for byte; a failure to sync the folder after it leaves the new
// bytes in place, not yet safe from a power cut, and is reported as a failure all the same.
Outcome replace(const QString& path, const QByteArray& bytes);

// Adds bytes at the end of the file at path, checked and made durable. The file must be a regular
// file of at most cap bytes that begins with header (headerLength); anything else is refused, a
// link never written through. When nothing is at path, the file is made atomically as a
// replacement would be, header first. A last line cut short (a save ended by a kill) is closed
// first, so that the new bytes start a line. A file that begins with otherHeader, when given, is
// added to as well.
Outcome append(const QString& path, const QByteArray& bytes, const QByteArray& header, qint64 cap,
               const QByteArray& otherHeader = {});

// How many bytes of the start of bytes are header, a line ended by LF, as written or with its line
// end made CR LF (by an editor, or a copy by way of another system); 0 when bytes start otherwise.
qsizetype headerLength(QByteArrayView bytes, QByteArrayView header);

// Renames from to to unless something already exists at to; a link is renamed, not followed.
Outcome renameAside(const QString& from, const QString& to);

// The temporary file of a replacement is named "<file>.~XXXXXX", six letters or digits.
inline constexpr int TemporarySuffixBytes = 8;
bool isTemporaryOf(const QString& fileName, const QString& candidate);

// Removes the regular files in folder that are temporary files of a replacement of a file that
// owns() accepts: what a replacement cut short left behind. Returns how many were removed.
int removeLeftovers(const QString& folder, const std::function<bool(const QString& fileName)>& owns);

// Where a damaged file is kept: "<file>.damaged", then "<file>.damaged.1" up to this number.
inline constexpr int MaxKeptCopies = 1000;
// The longest addition the program makes to a file name it derives from a player's name.
inline constexpr int LongestSuffixBytes = 13;  // ".damaged.1000"
static_assert(LongestSuffixBytes >= TemporarySuffixBytes);

struct KeptAside
{
    bool kept;
    QString file;    // where the damaged file now is
    QString reason;  // the system's reason when it could not be moved
};

// Renames a damaged file to "<file>.damaged", or "<file>.damaged.1", ".2", ... when that is
// taken. An existing file is never replaced; a link is moved itself, its target left alone.
KeptAside keepAside(const QString& file);

// Copies a regular file to a name where nothing exists yet, atomically. Never overwrites.
Outcome copyNew(const QString& from, const QString& to, qint64 cap);

// The file of that name in folder. Unlike the toolkit's joining of paths it takes a name as it is,
// also one that starts with a colon (which the toolkit would read as one of its resources). Empty
// where folder is: the file of no folder is nowhere, not at the file system's root.
QString inFolder(const QString& folder, const QString& name);

// The names in folder, its files and folders alike, sorted; each name exactly as its bytes are
// (NameBytes), which a listing of the toolkit does not keep for bytes that are no UTF-8.
QStringList list(const QString& folder);
// Whether anything stands at path, a link not followed; whether a regular file does.
bool exists(const QString& path);
bool isRegular(const QString& path);
// Removes the file at path (a link itself, not its target).
bool remove(const QString& path);

// Makes a folder and the folders above it that are missing.
Outcome makeFolder(const QString& path);

}  // namespace SafeFile
