#include "FolderLock.h"

#include "NameBytes.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each change by a copy starting alongside makes this one look again; a few looks suffice.
constexpr int MaxAttempts = 8;

// A lock file of the game holds its copy's process, program and host, a line each: a file far
// larger is none of the game's.
constexpr qint64 MaxLockBytes = 4096;

QByteArray native(const QString& path) { return NameBytes::encode(path); }

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString cannotBeWritten(int error)
{
    return QCoreApplication::translate("FolderLock", "it cannot be written: %1").arg(systemReason(error));
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether path names the very file open as fd: only the copy holding a lock file's advisory lock
// removes or replaces it, so what it finds there stays there until it lets go.
bool stillThere(const QByteArray& path, int fd)
{
    struct stat named = {};
    struct stat open = {};
    return ::lstat(path.constData(), &named) == 0 && ::fstat(fd, &open) == 0 && sameFile(named, open);
}

// What the game writes, cut short anywhere: nothing yet, or a first line of digits, the process.
bool isLockOfTheGame(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return true;
    const qsizetype end = bytes.indexOf('\n');
    const QByteArray first = end < 0 ? bytes : bytes.left(end);
    if (first.isEmpty() || first.size() > 19)
        return false;
    return std::all_of(first.cbegin(), first.cend(), [](char c) { return c >= '0' && c <= '9'; });
}

QByteArray executableOf(const QByteArray& process)
{
    char target[4096];
    const ssize_t size = ::readlink(("/proc/" + process + "/exe").constData(), target, sizeof target);
    return size > 0 ? QByteArray(target, size) : QByteArray();
}

// Where the file system keeps no advisory locks, the contents alone tell: a lock names a copy
// that runs when its process lives, is this very program, and runs on this host.
bool namesRunningCopy(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    bool isNumber = false;
    const qint64 pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || pid <= 0 || pid == QCoreApplication::applicationPid())
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    const QByteArray host = lines.value(2);
    if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8())
        return false;
    const QByteArray theirs = executableOf(QByteArray::number(pid));
    return !theirs.isEmpty() && theirs == executableOf("self");
}

// The same lines as the toolkit's own lock files, so that its readers make sense of them too.
QByteArray contents()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n'
           + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
           + QSysInfo::machineHostName().toUtf8() + '\n';
}

bool writeAll(int fd, const QByteArray& bytes, int& error)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            error = wrote < 0 ? errno : ENOSPC;
            return false;
        }
        done += wrote;
    }
    return true;
}

// The folder's own advisory lock, held while a copy looks at the lock's place and makes its lock
// there, and let go right after. Waited for a short while only: a lock of the folder held by
// something else than a starting copy must not keep the game from starting.
class Turn
{
public:
    explicit Turn(const QByteArray& folder)
        : m_fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        for (int wait = 0; m_fd >= 0 && wait < TurnWaits; ++wait) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
                return;
            ::usleep(TurnWaitMicroseconds);
        }
    }
    ~Turn()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

private:
    static constexpr int TurnWaits = 200;
    static constexpr useconds_t TurnWaitMicroseconds = 10000;
    int m_fd;
};

}  // namespace

FolderLock::FolderLock(const QString& folder)
    : m_path(SafeFile::inFolder(folder, QString::fromLatin1(FileName)))
{
    // Copies starting together take their turns: one moving aside what stood in the lock's place
    // must not move the lock another has made there meanwhile.
    const Turn turn(native(folder));
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        Step step = clearPlace();
        if (step == Step::Free)
            step = make();
        switch (step) {
        case Step::Taken:
            m_outcome = Outcome::Held;
            return;
        case Step::Refused:
            m_outcome = Outcome::HeldByAnother;
            return;
        case Step::Failed:
            m_outcome = Outcome::NotPossible;
            return;
        case Step::Free:
        case Step::Retry:
            break;
        }
    }
    m_outcome = Outcome::NotPossible;
    m_reason = QCoreApplication::translate("FolderLock", "the game's lock file there kept changing while it was made");
}

FolderLock::~FolderLock()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no copy can take it over in between and lose it.
    const QByteArray path = native(m_path);
    if (stillThere(path, m_fd))
        ::unlink(path.constData());
    ::close(m_fd);
}

FolderLock::Step FolderLock::clearPlace()
{
    const QByteArray path = native(m_path);
    struct stat info = {};
    if (::lstat(path.constData(), &info) != 0) {
        if (errno == ENOENT)
            return Step::Free;
        m_reason = cannotBeWritten(errno);
        return Step::Failed;
    }
    if (S_ISLNK(info.st_mode))
        return moveAside(QCoreApplication::translate("FolderLock", "a link"));
    if (S_ISDIR(info.st_mode))
        return moveAside(QCoreApplication::translate("FolderLock", "a folder"));
    if (!S_ISREG(info.st_mode))
        return moveAside(QCoreApplication::translate("FolderLock", "a special file"));
    const QString unreadable = QCoreApplication::translate("FolderLock", "a file it cannot read");
    // The game makes its lock files readable by their owner; one that is not is none of its own.
    if ((info.st_mode & S_IRUSR) == 0)
        return moveAside(unreadable);
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ELOOP ? Step::Retry : moveAside(unreadable);
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !sameFile(opened, info)) {
        ::close(fd);
        return Step::Retry;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            ::close(fd);
            return Step::Refused;  // a copy runs on it: the system holds its lock for it
        }
        // Where there are no advisory locks the contents say whether a copy runs.
        QByteArray bytes(MaxLockBytes, Qt::Uninitialized);
        const ssize_t size = ::pread(fd, bytes.data(), std::size_t(bytes.size()), 0);
        if (size > 0 && namesRunningCopy(bytes.left(size))) {
            ::close(fd);
            return Step::Refused;
        }
    }
    // No copy holds it, and none can take it from here on until this one is done with it.
    if (!stillThere(path, fd)) {
        ::close(fd);
        return Step::Retry;
    }
    QByteArray bytes(MaxLockBytes + 1, Qt::Uninitialized);
    const ssize_t size = ::pread(fd, bytes.data(), std::size_t(bytes.size()), 0);
    // What a copy that ended left (its lock, or the empty file it was making) goes without a word,
    // as that copy would have removed it itself; anything else is moved aside.
    Step step = Step::Free;
    if (size < 0) {
        step = moveAside(unreadable);
    } else if (!isLockOfTheGame(bytes.left(size)) || size > MaxLockBytes) {
        step = moveAside(QCoreApplication::translate("FolderLock", "a file that holds no lock of the game"));
    } else if (::unlink(path.constData()) != 0) {
        m_reason = cannotBeWritten(errno);
        step = Step::Failed;
    }
    ::close(fd);
    return step;
}

FolderLock::Step FolderLock::moveAside(const QString& what)
{
    const SafeFile::KeptAside kept = SafeFile::keepAside(m_path);
    if (kept.kept) {
        m_found = what;
        m_keptAs = QFileInfo(kept.file).fileName();
        return Step::Free;
    }
    if (!SafeFile::exists(m_path))
        return Step::Retry;  // moved by a copy starting alongside
    m_reason = QCoreApplication::translate("FolderLock",
                                           "the game found %1 where it keeps its lock file %2, and it could not be "
                                           "moved aside: %3")
                   .arg(what, QLatin1String(FileName), kept.reason);
    return Step::Failed;
}

FolderLock::Step FolderLock::make()
{
    const QByteArray path = native(m_path);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            return Step::Retry;
        m_reason = cannotBeWritten(errno);
        return Step::Failed;
    }
    // A copy that found this file still empty takes it for the lock of a copy that was killed
    // there, and holds its lock to remove it: this copy then starts over.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return Step::Retry;
    }
    if (!stillThere(path, fd)) {
        ::close(fd);
        return Step::Retry;
    }
    // Readable by every copy whatever the user's umask: one that cannot open it cannot see it held.
    int error = 0;
    if (::fchmod(fd, 0644) != 0)
        error = errno;
    if (error != 0 || !writeAll(fd, contents(), error) || ::fdatasync(fd) != 0) {
        if (error == 0)
            error = errno;
        ::unlink(path.constData());
        ::close(fd);
        m_reason = cannotBeWritten(error);
        return Step::Failed;
    }
    m_fd = fd;
    return Step::Taken;
}
