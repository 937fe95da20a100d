#include "SafeFile.h"

#include "NameBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

// Read by the writer's thread as well.
std::atomic<bool> sittingInMemory = false;

// A player's name is its roster bytes, and so is its file's name (NameBytes).
QByteArray native(const QString& path) { return NameBytes::encode(path); }

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A relative path would be taken from the working folder, wherever the game was started: at the
// file system's root, say. Only a path from the root is a player file's.
bool isFullPath(const QString& path) { return path.startsWith(QLatin1Char('/')); }

QString notFullPathReason() { return QCoreApplication::translate("SafeFile", "no folder is named for it"); }

Outcome notFullPath() { return {false, notFullPathReason(), EINVAL}; }

Outcome keptInMemory()
{
    return {false, QCoreApplication::translate("SafeFile", "the game keeps no files in this sitting"), EROFS};
}

QString notRegularReason() { return QCoreApplication::translate("SafeFile", "it is not a regular file"); }
QString linkReason() { return QCoreApplication::translate("SafeFile", "it is a link to another file"); }

// Why a file of that kind is no file of the players': empty for a regular file.
QString refusalOf(mode_t mode)
{
    if (S_ISLNK(mode))
        return linkReason();
    if (!S_ISREG(mode))
        return notRegularReason();
    return {};
}

QString sizeText(qint64 bytes)
{
    constexpr qint64 MiB = qint64(1024) * 1024;
    if (bytes >= MiB && bytes % MiB == 0)
        return QCoreApplication::translate("SafeFile", "%1 MiB").arg(bytes / MiB);
    return QCoreApplication::translate("SafeFile", "%1 bytes").arg(bytes);
}

QString tooLargeReason(qint64 cap)
{
    return QCoreApplication::translate("SafeFile", "it is larger than %1").arg(sizeText(cap));
}

// Closes the descriptor on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes now; a failed close is a failed write.
    int release()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const char* data, qint64 size, int& error)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        if (written == 0) {
            error = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

constexpr char TemporaryMark[] = ".~";
constexpr int TemporaryRandomChars = 6;
static_assert(sizeof(TemporaryMark) - 1 + TemporaryRandomChars == TemporarySuffixBytes);
constexpr char TemporaryAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QString temporaryName(const QString& path)
{
    QString name = path + QLatin1String(TemporaryMark);
    for (int i = 0; i < TemporaryRandomChars; ++i)
        name += QLatin1Char(TemporaryAlphabet[QRandomGenerator::system()->bounded(62)]);
    return name;
}

bool isTemporaryChar(QChar c) { return c.unicode() < 128 && std::isalnum(static_cast<unsigned char>(c.unicode())); }

// A folder's entries reach the disk only when the folder itself is synced.
int syncFolderOf(const QString& path)
{
    Descriptor folder(::open(native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return errno;
    if (::fsync(folder.get()) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

}  // namespace

void setInMemory(bool on) { sittingInMemory = on; }

bool inMemory() { return sittingInMemory; }

ReadResult read(const QString& path, qint64 cap)
{
    if (!isFullPath(path))
        return {ReadStatus::Failed, {}, notFullPathReason()};
    const QByteArray name = native(path);
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return {ReadStatus::Missing, {}, {}};
        return {ReadStatus::Failed, {}, systemReason(errno)};
    }
    if (const QString refusal = refusalOf(info.st_mode); !refusal.isEmpty())
        return {ReadStatus::NotRegular, {}, refusal};

    // No following a link and no waiting on a FIFO, should either have been put there since.
    Descriptor file(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid()) {
        if (errno == ELOOP)
            return {ReadStatus::NotRegular, {}, linkReason()};
        if (errno == ENOENT)
            return {ReadStatus::Missing, {}, {}};
        return {ReadStatus::Failed, {}, systemReason(errno)};
    }
    if (::fstat(file.get(), &info) != 0)
        return {ReadStatus::Failed, {}, systemReason(errno)};
    if (const QString refusal = refusalOf(info.st_mode); !refusal.isEmpty())
        return {ReadStatus::NotRegular, {}, refusal};
    const QString tooLarge = tooLargeReason(cap);
    if (info.st_size > cap)
        return {ReadStatus::TooLarge, {}, tooLarge};

    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size) + 1);
    qint64 filled = 0;
    // One byte more than the cap tells a file that grew past it while being read.
    while (filled <= cap) {
        if (filled == bytes.size())
            bytes.resize(qsizetype(std::min<qint64>(cap + 1, bytes.size() * 2 + 4096)));
        const ssize_t got = ::read(file.get(), bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {ReadStatus::Failed, {}, systemReason(errno)};
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > cap)
        return {ReadStatus::TooLarge, {}, tooLarge};
    bytes.resize(qsizetype(filled));
    return {ReadStatus::Read, bytes, {}};
}

namespace {

// 0 when from now has the name to; otherwise the system's error. Never replaces what is at to.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot refuse a replacement itself: look first.
    struct stat info = {};
    if (::lstat(to.constData(), &info) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

enum class Into { Replace, NewOnly };

Outcome write(const QString& path, const QByteArray& bytes, Into into)
{
    if (!isFullPath(path))
        return notFullPath();
    if (inMemory())
        return keptInMemory();
    struct stat existing = {};
    bool exists = false;
    if (::lstat(native(path).constData(), &existing) == 0) {
        if (const QString refusal = refusalOf(existing.st_mode); !refusal.isEmpty())
            return {false, refusal, S_ISLNK(existing.st_mode) ? ELOOP : EINVAL, true};
        if (into == Into::NewOnly)
            return {false, systemReason(EEXIST), EEXIST};
        exists = true;
    } else if (errno != ENOENT) {
        return {false, systemReason(errno), errno};
    }

    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = temporaryName(path);
        fd = ::open(native(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return {false, systemReason(errno), errno};
    }
    if (fd < 0)
        return {false, systemReason(EEXIST), EEXIST};
    Descriptor file(fd);
    const QByteArray temporaryPath = native(temporary);
    const auto fail = [&temporaryPath](int error) {
        ::unlink(temporaryPath.constData());
        return Outcome{false, systemReason(error), error};
    };

    // A replaced file keeps who may read it.
    if (exists && ::fchmod(file.get(), existing.st_mode & 07777) != 0)
        return fail(errno);
    int error = 0;
    if (!writeAll(file.get(), bytes.constData(), bytes.size(), error))
        return fail(error);
    if (::fdatasync(file.get()) != 0)
        return fail(errno);
    if (file.release() != 0)
        return fail(errno);
    const QByteArray target = native(path);
    if (into == Into::Replace) {
        if (::rename(temporaryPath.constData(), target.constData()) != 0)
            return fail(errno);
    } else if (const int renamed = renameNoReplace(temporaryPath, target); renamed != 0) {
        return fail(renamed);
    }
    if (const int synced = syncFolderOf(path); synced != 0)
        return {false, systemReason(synced), synced};
    return {true, {}, 0};
}

}  // namespace

Outcome replace(const QString& path, const QByteArray& bytes) { return write(path, bytes, Into::Replace); }

Outcome append(const QString& path, const QByteArray& bytes, const QByteArray& header, qint64 cap,
               const QByteArray& otherHeader)
{
    if (!isFullPath(path))
        return notFullPath();
    if (inMemory())
        return keptInMemory();
    const QByteArray name = native(path);
    struct stat info
    {
    };
    if (::lstat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return write(path, header + bytes, Into::NewOnly);
        return {false, systemReason(errno), errno};
    }
    if (const QString refusal = refusalOf(info.st_mode); !refusal.isEmpty())
        return {false, refusal, S_ISLNK(info.st_mode) ? ELOOP : EINVAL, true};

    // No following a link and no waiting on a FIFO, should either have been put there since.
    Descriptor file(::open(name.constData(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid()) {
        if (errno == ELOOP)
            return {false, linkReason(), ELOOP, true};
        if (errno == ENXIO || errno == EISDIR)
            return {false, notRegularReason(), EINVAL, true};
        return {false, systemReason(errno), errno};
    }
    if (::fstat(file.get(), &info) != 0)
        return {false, systemReason(errno), errno};
    if (const QString refusal = refusalOf(info.st_mode); !refusal.isEmpty())
        return {false, refusal, EINVAL, true};
    if (info.st_size > cap)
        return {false, tooLargeReason(cap), EFBIG, true};

    // One byte more than the header: the CR of a header ended by CR LF.
    QByteArray start(qMax(header.size(), otherHeader.size()) + 1, Qt::Uninitialized);
    const ssize_t got = ::pread(file.get(), start.data(), size_t(start.size()), 0);
    if (got < 0)
        return {false, systemReason(errno), errno};
    const QByteArrayView begins = QByteArrayView(start).first(got);
    if (headerLength(begins, header) == 0 && (otherHeader.isEmpty() || headerLength(begins, otherHeader) == 0))
        return {false, QCoreApplication::translate("SafeFile", "it is not a file of this kind that the game writes"),
                EINVAL, true};
    char last = '\n';
    if (info.st_size > 0 && ::pread(file.get(), &last, 1, info.st_size - 1) != 1)
        return {false, systemReason(errno), errno};

    int error = 0;
    const QByteArray added = last == '\n' ? bytes : '\n' + bytes;
    if (!writeAll(file.get(), added.constData(), added.size(), error))
        return {false, systemReason(error), error};
    if (::fdatasync(file.get()) != 0)
        return {false, systemReason(errno), errno};
    if (file.release() != 0)
        return {false, systemReason(errno), errno};
    return {true, {}, 0};
}

qsizetype headerLength(QByteArrayView bytes, QByteArrayView header)
{
    if (bytes.startsWith(header))
        return header.size();
    if (!header.endsWith('\n'))
        return 0;
    const QByteArrayView line = header.chopped(1);
    if (bytes.size() > line.size() + 1 && bytes.startsWith(line) && bytes[line.size()] == '\r'
        && bytes[line.size() + 1] == '\n')
        return line.size() + 2;
    return 0;
}

Outcome renameAside(const QString& from, const QString& to)
{
    if (!isFullPath(from) || !isFullPath(to))
        return notFullPath();
    if (inMemory())
        return keptInMemory();
    const int error = renameNoReplace(native(from), native(to));
    return {error == 0, error == 0 ? QString() : systemReason(error), error};
}

bool isTemporaryOf(const QString& fileName, const QString& candidate)
{
    const QString head = fileName + QLatin1String(TemporaryMark);
    if (candidate.size() != head.size() + TemporaryRandomChars || !candidate.startsWith(head))
        return false;
    for (qsizetype i = head.size(); i < candidate.size(); ++i) {
        if (!isTemporaryChar(candidate.at(i)))
            return false;
    }
    return true;
}

int removeLeftovers(const QString& folder, const std::function<bool(const QString& fileName)>& owns)
{
    if (inMemory())
        return 0;
    int removed = 0;
    for (const QString& name : list(folder)) {
        const qsizetype cut = name.size() - TemporarySuffixBytes;
        if (cut <= 0 || !owns(name.left(cut)) || !isTemporaryOf(name.left(cut), name))
            continue;
        const QByteArray path = native(inFolder(folder, name));
        struct stat info = {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

KeptAside keepAside(const QString& file)
{
    for (int n = 0; n <= MaxKeptCopies; ++n) {
        const QString target = file + QStringLiteral(".damaged") + (n == 0 ? QString() : QStringLiteral(".%1").arg(n));
        if (native(QFileInfo(target).fileName()).size() > 255)
            return {false, {}, QCoreApplication::translate("SafeFile", "the name of the kept file would be too long")};
        const Outcome moved = renameAside(file, target);
        if (moved.done)
            return {true, target, {}};
        if (moved.error != EEXIST)
            return {false, {}, moved.reason};
    }
    return {false, {}, QCoreApplication::translate("SafeFile", "too many damaged copies are kept already")};
}

Outcome copyNew(const QString& from, const QString& to, qint64 cap)
{
    if (!isFullPath(from))
        return notFullPath();
    const ReadResult source = read(from, cap);
    if (source.status != ReadStatus::Read)
        return {false, source.reason, 0};
    return write(to, source.bytes, Into::NewOnly);
}

QString inFolder(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return {};
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QStringList list(const QString& folder)
{
    QStringList names;
    if (!isFullPath(folder))
        return names;
    DIR* listing = ::opendir(native(folder).constData());
    if (!listing)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(NameBytes::decode(name));
    }
    ::closedir(listing);
    names.sort();
    return names;
}

bool exists(const QString& path)
{
    struct stat info = {};
    return isFullPath(path) && ::lstat(native(path).constData(), &info) == 0;
}

bool isRegular(const QString& path)
{
    struct stat info = {};
    return isFullPath(path) && ::lstat(native(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool remove(const QString& path) { return isFullPath(path) && !inMemory() && ::unlink(native(path).constData()) == 0; }

Outcome makeFolder(const QString& path)
{
    if (!isFullPath(path))
        return notFullPath();
    if (inMemory())
        return keptInMemory();
    const QByteArray full = native(QDir::cleanPath(path));
    // Each folder from the top down, so that the one that fails is the one named.
    for (qsizetype slash = full.indexOf('/', 1);; slash = full.indexOf('/', slash + 1)) {
        const QByteArray folder = slash < 0 ? full : full.left(slash);
        if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST)
            return {false, systemReason(errno), errno};
        if (slash < 0)
            break;
    }
    struct stat info = {};
    if (::stat(full.constData(), &info) != 0)
        return {false, systemReason(errno), errno};
    if (!S_ISDIR(info.st_mode))
        return {false, systemReason(ENOTDIR), ENOTDIR};
    return {true, {}, 0};
}

}  // namespace SafeFile
