#include "TestFiles.h"

#include "system/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <optional>
#include <cstdio>
#include <unistd.h>

using SafeFile::ReadStatus;

namespace {

// The disk failing at one step of a replacement, on demand. This program defines these calls
// itself, and the linker prefers them over the C library's: the one named in failOnce fails
// (EIO) the next time it is made, the rest pass through.
const char* failOnce = nullptr;

template<typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool failing(const char* name)
{
    if (!failOnce || std::strcmp(failOnce, name) != 0)
        return false;
    failOnce = nullptr;
    errno = EIO;
    return true;
}

// Something put in a player file's place after the file was looked at and before it is opened:
// the next open of swapBeforeOpen finds swapKind there (as putInPlace makes it) instead.
QByteArray swapBeforeOpen;
QString swapKind;
QString swapTarget;
// Nobody ever writes to that FIFO: an open that would wait for a writer for ever is told of here
// and refused, rather than left to hang the test.
bool openWouldWait = false;
// Opens of a path taken from the working folder: none may ever be made.
QByteArrayList relativeOpens;

}  // namespace

extern "C" int fdatasync(int fd) { return failing("fdatasync") ? -1 : next<int (*)(int)>("fdatasync")(fd); }

extern "C" int fsync(int fd) { return failing("fsync") ? -1 : next<int (*)(int)>("fsync")(fd); }

// A close that reports a lost write still frees the descriptor.
extern "C" int close(int fd)
{
    const int closed = next<int (*)(int)>("close")(fd);
    return closed == 0 && failing("close") ? -1 : closed;
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    return failing("rename") ? -1 : next<int (*)(const char*, const char*)>("rename")(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    if (failing("renameat2"))
        return -1;
    return next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder, to,
                                                                                    flags);
}

extern "C" int open(const char* path, int flags, ...)
{
    // The mode is there only when a file may be made.
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list rest;
        va_start(rest, flags);
        mode = mode_t(va_arg(rest, int));
        va_end(rest);
    }
    if (path[0] != '/')
        relativeOpens.append(path);
    if (!swapBeforeOpen.isEmpty() && swapBeforeOpen == path) {
        swapBeforeOpen.clear();
        ::unlink(path);
        putInPlace(swapKind, QFile::decodeName(path), swapTarget);
        if (swapKind == "fifo" && (flags & O_ACCMODE) == O_RDONLY && !(flags & O_NONBLOCK)) {
            openWouldWait = true;
            errno = EINTR;
            return -1;
        }
    }
    return next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

namespace {

QString inside(const QTemporaryDir& dir, const QString& name) { return QDir(dir.path()).filePath(name); }

QStringList entries(const QTemporaryDir& dir)
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every name in dir with its bytes ("<dir>" for a folder).
QMap<QString, QByteArray> contents(const QTemporaryDir& dir)
{
    QMap<QString, QByteArray> found;
    for (const QString& name : entries(dir))
        found.insert(name, QFileInfo(inside(dir, name)).isDir() ? QByteArray("<dir>") : readFile(inside(dir, name)));
    return found;
}

const QByteArray Header = "# a history\n";

}  // namespace

class TestSafeFile : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { SafeFile::setInMemory(false); }

    // An empty or relative path would be taken from the working folder, wherever the game was
    // started (the file system's root, say): every call refuses it outright, with the file of that
    // name right there in the working folder, and opens nothing there.
    void refusesAPathNotFromTheRoot_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("path");
        const QList<std::pair<const char*, const char*>> calls = {
            {"read", "player.dat"},
            {"replace", "player.dat"},
            {"append", "AnnHISTORY.KSH"},
            {"copy from", "player.dat"},
            {"copy to", "new.dat"},
            {"rename aside", "player.dat"},
            {"keep aside", "player.dat"},
            {"remove", "player.dat"},
            {"make folder", "data"},
            {"exists", "player.dat"},
            {"list", "."},
            {"remove leftovers", "."},
        };
        for (const auto& [call, relative] : calls) {
            QTest::addRow("%s, empty", call) << call << QString();
            QTest::addRow("%s, relative", call) << call << relative;
        }
    }
    void refusesAPathNotFromTheRoot()
    {
        QFETCH(QString, call);
        QFETCH(QString, path);
        QTemporaryDir working;
        QTemporaryDir other;
        writeFile(inside(working, "player.dat"), "\"Ann\"\r\n");
        writeFile(inside(working, "AnnHISTORY.KSH"), Header);
        writeFile(inside(working, "player.dat.~abcdef"), "cut short");
        writeFile(inside(other, "player.dat"), "\"Bob\"\r\n");
        const QMap<QString, QByteArray> before = contents(working);
        const WorkingFolder in(working.path());
        relativeOpens.clear();

        std::optional<SafeFile::Outcome> outcome;
        if (call == "read") {
            const SafeFile::ReadResult read = SafeFile::read(path, 1000);
            QCOMPARE(read.status, ReadStatus::Failed);
            QVERIFY(read.bytes.isEmpty());
            QVERIFY(!read.reason.isEmpty());
        } else if (call == "replace") {
            outcome = SafeFile::replace(path, "\"Eve\"\r\n");
        } else if (call == "append") {
            outcome = SafeFile::append(path, "a line\n", Header, 1000);
        } else if (call == "copy from") {
            outcome = SafeFile::copyNew(path, inside(other, "new.dat"), 1000);
        } else if (call == "copy to") {
            outcome = SafeFile::copyNew(inside(other, "player.dat"), path, 1000);
        } else if (call == "rename aside") {
            outcome = SafeFile::renameAside(path, inside(other, "moved"));
        } else if (call == "keep aside") {
            QVERIFY(!SafeFile::keepAside(path).kept);
        } else if (call == "remove") {
            QVERIFY(!SafeFile::remove(path));
        } else if (call == "make folder") {
            outcome = SafeFile::makeFolder(path);
        } else if (call == "exists") {
            QVERIFY(!SafeFile::exists(path));
            QVERIFY(!SafeFile::isRegular(path));
        } else if (call == "list") {
            QCOMPARE(SafeFile::list(path), QStringList());
        } else {
            QCOMPARE(SafeFile::removeLeftovers(path, [](const QString&) { return true; }), 0);
        }
        if (outcome) {
            QVERIFY(!outcome->done);
            QCOMPARE(outcome->error, EINVAL);
            QVERIFY(!outcome->reason.isEmpty());
        }
        QCOMPARE(relativeOpens, QByteArrayList());
        QCOMPARE(contents(working), before);
        QCOMPARE(entries(other), QStringList{"player.dat"});
    }

    // In a sitting in memory nothing that writes, renames or removes a file reaches the disk, each
    // refused with its reason; reading goes on.
    void aSittingInMemoryChangesNoFile_data()
    {
        QTest::addColumn<QString>("call");
        for (const char* call : {"replace", "replace a new file", "append", "append to a new file", "copy",
                                 "rename aside", "keep aside", "remove", "remove leftovers", "make folder"})
            QTest::newRow(call) << call;
    }
    void aSittingInMemoryChangesNoFile()
    {
        QFETCH(QString, call);
        QTemporaryDir dir;
        writeFile(inside(dir, "player.dat"), "\"Ann\"\r\n");
        writeFile(inside(dir, "AnnHISTORY.KSH"), Header);
        writeFile(inside(dir, "player.dat.~abcdef"), "cut short");
        const QMap<QString, QByteArray> before = contents(dir);
        SafeFile::setInMemory(true);

        std::optional<SafeFile::Outcome> outcome;
        if (call == "replace")
            outcome = SafeFile::replace(inside(dir, "player.dat"), "\"Eve\"\r\n");
        else if (call == "replace a new file")
            outcome = SafeFile::replace(inside(dir, "BobCLASSIC.KSF"), "0 0 0");
        else if (call == "append")
            outcome = SafeFile::append(inside(dir, "AnnHISTORY.KSH"), "a line\n", Header, 1000);
        else if (call == "append to a new file")
            outcome = SafeFile::append(inside(dir, "BobHISTORY.KSH"), "a line\n", Header, 1000);
        else if (call == "copy")
            outcome = SafeFile::copyNew(inside(dir, "player.dat"), inside(dir, "copy.dat"), 1000);
        else if (call == "rename aside")
            outcome = SafeFile::renameAside(inside(dir, "player.dat"), inside(dir, "moved"));
        else if (call == "keep aside")
            QVERIFY(!SafeFile::keepAside(inside(dir, "player.dat")).kept);
        else if (call == "remove")
            QVERIFY(!SafeFile::remove(inside(dir, "player.dat")));
        else if (call == "remove leftovers")
            QCOMPARE(SafeFile::removeLeftovers(dir.path(), [](const QString&) { return true; }), 0);
        else
            outcome = SafeFile::makeFolder(inside(dir, "data/Quorvan"));
        if (outcome) {
            QVERIFY(!outcome->done);
            QCOMPARE(outcome->error, EROFS);
            QVERIFY(!outcome->reason.isEmpty());
        }
        QCOMPARE(contents(dir), before);
        QCOMPARE(SafeFile::read(inside(dir, "player.dat"), 1000).bytes, QByteArray("\"Ann\"\r\n"));
    }

    // Each kind of thing that can stand where a player file is expected, read with a small cap.
    void readsOnlyRegularFilesWithinTheCap_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ReadStatus>("status");
        QTest::newRow("nothing") << "nothing" << ReadStatus::Missing;
        QTest::newRow("regular") << "regular" << ReadStatus::Read;
        QTest::newRow("exactly the cap") << "cap" << ReadStatus::Read;
        QTest::newRow("one byte past the cap") << "past cap" << ReadStatus::TooLarge;
        QTest::newRow("link to a regular file") << "link" << ReadStatus::NotRegular;
        QTest::newRow("link to the endless zero device") << "zero" << ReadStatus::NotRegular;
        QTest::newRow("dangling link") << "dangling" << ReadStatus::NotRegular;
        QTest::newRow("FIFO") << "fifo" << ReadStatus::NotRegular;
        QTest::newRow("directory") << "directory" << ReadStatus::NotRegular;
        // The kernel's files say they are empty and then give more: the cap still holds.
        QTest::newRow("larger than its size says") << "kernel" << ReadStatus::TooLarge;
    }
    void readsOnlyRegularFilesWithinTheCap()
    {
        QFETCH(QString, kind);
        QFETCH(ReadStatus, status);
        QTemporaryDir dir;
        const QString path = kind == "kernel" ? QStringLiteral("/proc/self/status") : inside(dir, "AnnCLASSIC.KSF");
        writeFile(inside(dir, "elsewhere"), "1 2 3");
        if (kind == "kernel")
            QCOMPARE(QFileInfo(path).size(), 0);
        else if (kind == "regular")
            writeFile(path, "1 2 3");
        else if (kind == "cap")
            writeFile(path, QByteArray(64, '7'));
        else if (kind == "past cap")
            writeFile(path, QByteArray(65, '7'));
        else if (kind != "nothing" && kind != "kernel")
            putInPlace(kind, path, inside(dir, "elsewhere"));

        // A FIFO with no writer would hang a plain read for ever.
        const SafeFile::ReadResult result = SafeFile::read(path, 64);
        QCOMPARE(result.status, status);
        if (status == ReadStatus::Read)
            QCOMPARE(result.bytes, readFile(path));
        else
            QVERIFY(result.bytes.isEmpty());
        if (status == ReadStatus::NotRegular || status == ReadStatus::TooLarge)
            QVERIFY(!result.reason.isEmpty());
    }

    // A regular file when it was looked at, something else by the time it is opened: the open
    // itself neither follows a link nor waits on a FIFO, and what it opened is checked again.
    void readsNothingPutInTheFilesPlaceWhileOpening_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to another player's record") << "link"
                                                         << "it is a link to another file";
        QTest::newRow("FIFO") << "fifo"
                              << "it is not a regular file";
        QTest::newRow("directory") << "directory"
                                   << "it is not a regular file";
    }
    void readsNothingPutInTheFilesPlaceWhileOpening()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = inside(dir, "AnnCLASSIC.KSF");
        writeFile(path, "Ann's record");
        writeFile(inside(dir, "BobCLASSIC.KSF"), "Bob's record");
        swapBeforeOpen = QFile::encodeName(path);
        swapKind = kind;
        swapTarget = inside(dir, "BobCLASSIC.KSF");
        openWouldWait = false;

        const SafeFile::ReadResult result = SafeFile::read(path, 64);
        const bool swapped = swapBeforeOpen.isEmpty();
        swapBeforeOpen.clear();
        QVERIFY2(swapped, "the read never opened the file");
        QVERIFY2(!openWouldWait, "the open would wait for a writer of the FIFO for ever");
        QCOMPARE(result.status, ReadStatus::NotRegular);
        QCOMPARE(result.reason, reason);
        QVERIFY(result.bytes.isEmpty());
        QCOMPARE(readFile(inside(dir, "BobCLASSIC.KSF")), QByteArray("Bob's record"));
    }

    void aFailedWriteKeepsThePreviousFileByteForByte()
    {
        QTemporaryDir dir;
        const QString path = inside(dir, "AnnCLASSIC.KSF");
        writeFile(path, "the record before");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        {
            DiskFullAfter full(100);
            const SafeFile::Outcome written = SafeFile::replace(path, QByteArray(4000, '1'));
            QVERIFY(!written.done);
            QVERIFY(!written.reason.isEmpty());
        }
        QCOMPARE(readFile(path), QByteArray("the record before"));
        QCOMPARE(entries(dir), QStringList{"AnnCLASSIC.KSF"});  // no temporary copy is left

        QVERIFY(SafeFile::replace(path, "the record after").done);
        QCOMPARE(readFile(path), QByteArray("the record after"));
        QCOMPARE(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(entries(dir), QStringList{"AnnCLASSIC.KSF"});
    }

    // Each step of a replacement is checked: when one fails the previous file is kept (up to the
    // rename) and no temporary copy is left, and the failure is reported with the system's reason.
    void aFailedStepIsReported_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("making it durable") << "fdatasync" << false << false;
        QTest::newRow("closing it") << "close" << false << false;
        QTest::newRow("renaming it over the file") << "rename" << false << false;
        QTest::newRow("syncing the folder") << "fsync" << false << true;
        QTest::newRow("renaming a copy to a new name") << "renameat2" << true << false;
    }
    void aFailedStepIsReported()
    {
        QFETCH(QString, call);
        QFETCH(bool, copy);
        QFETCH(bool, renamed);
        QTemporaryDir dir;
        const QString path = inside(dir, "AnnCLASSIC.KSF");
        const QString source = inside(dir, "source");
        writeFile(copy ? source : path, "the record before");
        const QStringList before = entries(dir);

        const QByteArray name = call.toLatin1();
        failOnce = name.constData();
        const SafeFile::Outcome written = copy ? SafeFile::copyNew(source, path, 1000)
                                               : SafeFile::replace(path, "the record after");
        const bool failed = failOnce == nullptr;
        failOnce = nullptr;
        QVERIFY2(failed, "the replacement never made that call");
        QVERIFY(!written.done);
        QCOMPARE(written.error, EIO);
        QCOMPARE(written.reason, QString::fromLocal8Bit(std::strerror(EIO)));
        if (!renamed)
            QCOMPARE(entries(dir), before);
        if (!renamed && !copy)
            QCOMPARE(readFile(path), QByteArray("the record before"));
    }

    void neverWritesThroughALinkOrASpecialFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("link") << "link" << ELOOP;
        QTest::newRow("FIFO") << "fifo" << EINVAL;
        QTest::newRow("directory") << "directory" << EINVAL;
    }
    void neverWritesThroughALinkOrASpecialFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString path = inside(dir, "player.dat");
        const QString target = inside(outside, "someone else's file");
        writeFile(target, "not the game's");
        putInPlace(kind, path, target);

        // Refused before anything is written, with the reason told apart for the user.
        const SafeFile::Outcome written = SafeFile::replace(path, "\"Ann\"\r\n");
        QVERIFY(!written.done);
        QCOMPARE(written.error, error);
        QCOMPARE(written.reason.contains("link"), kind == "link");
        QCOMPARE(readFile(target), QByteArray("not the game's"));
        QCOMPARE(entries(dir), QStringList{"player.dat"});
        const QFileInfo info(path);
        QCOMPARE(info.isSymLink(), kind == "link");
        QCOMPARE(info.isDir(), kind == "directory");
    }

    void keepAsideNeverReplacesAKeptCopy()
    {
        QTemporaryDir dir;
        const QString file = inside(dir, "AnnCLASSIC.KSF");
        writeFile(file, "third");
        writeFile(file + ".damaged", "first");
        // A link that leads nowhere still takes its name.
        QVERIFY(QFile::link(inside(dir, "gone"), file + ".damaged.1"));

        const SafeFile::KeptAside kept = SafeFile::keepAside(file);
        QVERIFY(kept.kept);
        QCOMPARE(kept.file, file + ".damaged.2");
        QCOMPARE(readFile(file + ".damaged"), QByteArray("first"));
        QVERIFY(QFileInfo(file + ".damaged.1").isSymLink());
        QCOMPARE(readFile(file + ".damaged.2"), QByteArray("third"));
        QVERIFY(!QFileInfo::exists(file));
    }

    void keepAsideMovesALinkItselfAndLeavesItsTarget()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString file = inside(dir, "AnnCLASSIC.KSF");
        writeFile(inside(outside, "target"), "elsewhere");
        QVERIFY(QFile::link(inside(outside, "target"), file));

        const SafeFile::KeptAside kept = SafeFile::keepAside(file);
        QVERIFY(kept.kept);
        QVERIFY(QFileInfo(file + ".damaged").isSymLink());
        QCOMPARE(readFile(inside(outside, "target")), QByteArray("elsewhere"));
        QVERIFY(!QFileInfo(file).isSymLink() && !QFileInfo::exists(file));
    }

    void copyNewNeverOverwrites()
    {
        QTemporaryDir from;
        QTemporaryDir to;
        writeFile(inside(from, "player.dat"), "\"Ann\"\r\n");
        writeFile(inside(to, "player.dat"), "\"Bob\"\r\n");
        const SafeFile::Outcome copied = SafeFile::copyNew(inside(from, "player.dat"), inside(to, "player.dat"), 1000);
        QVERIFY(!copied.done);
        QCOMPARE(readFile(inside(to, "player.dat")), QByteArray("\"Bob\"\r\n"));
        QCOMPARE(entries(to), QStringList{"player.dat"});

        QVERIFY(SafeFile::copyNew(inside(from, "player.dat"), inside(to, "new.dat"), 1000).done);
        QCOMPARE(readFile(inside(to, "new.dat")), QByteArray("\"Ann\"\r\n"));
    }

    // What a replacement cut short leaves is removed; anything merely like it stays.
    void removesOnlyLeftoverTemporaryCopies()
    {
        QTemporaryDir dir;
        const QStringList leftovers = {"AnnCLASSIC.KSF.~a1B2c3", "player.dat.~ZZZZZZ"};
        const QStringList kept = {
            "AnnCLASSIC.KSF",          "AnnCLASSIC.KSF.damaged",
            "AnnCLASSIC.KSF.backup",    // six letters, but no mark of a temporary copy
            "AnnCLASSIC.KSF.~abc12",    // five
            "AnnCLASSIC.KSF.~abc1234",  // seven
            "AnnCLASSIC.KSF.~abc-12",
            "notes.txt.~a1B2c3",  // not a file of the game's
        };
        for (const QString& name : leftovers + kept)
            writeFile(inside(dir, name), "x");
        QVERIFY(QFile::link(inside(dir, "AnnCLASSIC.KSF"), inside(dir, "BobCLASSIC.KSF.~a1B2c3")));

        const auto owns = [](const QString& name) { return name == "player.dat" || name.endsWith("CLASSIC.KSF"); };
        QCOMPARE(SafeFile::removeLeftovers(dir.path(), owns), 2);
        QStringList expected = kept;
        expected.append("BobCLASSIC.KSF.~a1B2c3");
        expected.sort();
        QCOMPARE(entries(dir), expected);
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "test_safe_file.moc"
