#include "TestFiles.h"

#include "system/BackgroundWriter.h"
#include "system/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <cstdio>
#include <unistd.h>

namespace {

template<typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// The writer's thread held where a save is about to take the file's name, and the names in the
// order they were taken. This program defines the calls below itself, and the linker prefers them
// over the C library's.
struct RenameGate
{
    std::mutex mutex;
    std::condition_variable changed;
    bool closed = false;
    bool reached = false;
    QStringList renamed;  // file names, in the order their saves reached the disk

    // Let go of a held save once the test's thread waits for the writer: only then can a wait
    // that returns too early be told from one that returns when it should.
    std::atomic<bool> openWhenBlocked = false;
    pthread_t blocker{};
} gate;

void openGate()
{
    {
        std::lock_guard lock(gate.mutex);
        gate.closed = false;
    }
    gate.changed.notify_all();
}

void openGateIfTheTestWaits()
{
    if (gate.openWhenBlocked.load() && ::pthread_equal(::pthread_self(), gate.blocker)
        && gate.openWhenBlocked.exchange(false))
        openGate();
}

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept
{
    std::unique_lock lock(gate.mutex);
    if (gate.closed) {
        gate.reached = true;
        gate.changed.notify_all();
        gate.changed.wait(lock, [] { return !gate.closed; });
    }
    const int result = next<int (*)(const char*, const char*)>("rename")(from, to);
    if (result == 0)
        gate.renamed.append(QFileInfo(QFile::decodeName(to)).fileName());
    return result;
}

extern "C" int pthread_cond_wait(pthread_cond_t* condition, pthread_mutex_t* mutex)
{
    openGateIfTheTestWaits();
    return next<int (*)(pthread_cond_t*, pthread_mutex_t*)>("pthread_cond_wait")(condition, mutex);
}

extern "C" int pthread_join(pthread_t thread, void** result)
{
    openGateIfTheTestWaits();
    return next<int (*)(pthread_t, void**)>("pthread_join")(thread, result);
}

namespace {

// Holds the writer's next save before it takes its file's name, for as long as it lives.
class HeldSave
{
public:
    HeldSave()
    {
        std::lock_guard lock(gate.mutex);
        gate.closed = true;
        gate.reached = false;
    }
    ~HeldSave()
    {
        gate.openWhenBlocked = false;
        openGate();
    }
    HeldSave(const HeldSave&) = delete;
    HeldSave& operator=(const HeldSave&) = delete;

    // Whether the writer's thread got to the save within a generous time; it returns at once
    // when it does.
    bool waitUntilHeld()
    {
        std::unique_lock lock(gate.mutex);
        return gate.changed.wait_for(lock, std::chrono::seconds(30), [] { return gate.reached; });
    }
    void release() { openGate(); }
    void releaseWhenThisThreadWaits()
    {
        gate.blocker = ::pthread_self();
        gate.openWhenBlocked = true;
    }
};

QStringList renamed()
{
    std::lock_guard lock(gate.mutex);
    return gate.renamed;
}

// Each written() the writer sent, as "<number> <file name> saved" or "... failed: <reason>".
QStringList reports(QSignalSpy& spy, const QTemporaryDir& dir)
{
    // Sent from the writer's thread: delivered with the events already posted, no waiting.
    QCoreApplication::sendPostedEvents();
    QStringList lines;
    for (const QList<QVariant>& signal : spy) {
        QString file = signal.at(1).toString();
        if (file.startsWith(dir.path() + '/'))
            file.remove(0, dir.path().size() + 1);
        lines.append(QStringLiteral("%1 %2 %3")
                         .arg(signal.at(0).toULongLong())
                         .arg(file)
                         .arg(signal.at(2).toBool() ? QStringLiteral("saved")
                                                    : QStringLiteral("failed: ") + signal.at(3).toString()));
        if (signal.at(2).toBool() && !signal.at(3).toString().isEmpty())
            lines.last() += QStringLiteral(" (with a reason: %1)").arg(signal.at(3).toString());
    }
    return lines;
}

QStringList entries(const QTemporaryDir& dir)
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString inside(const QTemporaryDir& dir, const QString& name) { return QDir(dir.path()).filePath(name); }

const QByteArray Header = "# lines\n";

// A file of lines cut back to its newest 3 once it holds more than 5.
BackgroundWriter::Lines smallRule() { return {Header, 5, 3, 1024}; }

}  // namespace

class TestBackgroundWriter : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        std::lock_guard lock(gate.mutex);
        gate.renamed.clear();
    }

    // Every save asked for has a number of its own, one more than the save before, whatever its
    // file; the saves of different files reach the disk in the order asked.
    void savesAreNumberedAndWrittenInTheOrderAsked()
    {
        QTemporaryDir dir;
        BackgroundWriter writer;
        QSignalSpy spy(&writer, &BackgroundWriter::written);
        QCOMPARE(writer.lastNumber(), quint64(0));

        const QStringList names = {"AnnCLASSIC.KSF", "BobCLASSIC.KSF", "AnnWILD.KSF"};
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(writer.write(inside(dir, names[i]), names[i].toLatin1()), quint64(i + 1));
            QCOMPARE(writer.lastNumber(), quint64(i + 1));
        }
        writer.waitUntilWritten();
        QCOMPARE(renamed(), names);
        QCOMPARE(reports(spy, dir),
                 (QStringList{"1 AnnCLASSIC.KSF saved", "2 BobCLASSIC.KSF saved", "3 AnnWILD.KSF saved"}));
        for (const QString& name : names)
            QCOMPARE(readFile(inside(dir, name)), name.toLatin1());
        QCOMPARE(entries(dir), QStringList({"AnnCLASSIC.KSF", "AnnWILD.KSF", "BobCLASSIC.KSF"}));

        // The count goes on after a wait.
        QCOMPARE(writer.write(inside(dir, names[1]), "again"), quint64(4));
        writer.waitUntilWritten();
        QCOMPARE(reports(spy, dir).last(), QStringLiteral("4 BobCLASSIC.KSF saved"));
        QCOMPARE(readFile(inside(dir, names[1])), QByteArray("again"));
    }

    // While one save is being written, newer bytes for a file still waiting replace its bytes and
    // its number, and it keeps its place: only the newest bytes of each file are written, once,
    // and written() tells of the numbers that were carried out, not of those replaced.
    void waitingSavesOfAFileBecomeItsNewest()
    {
        QTemporaryDir dir;
        BackgroundWriter writer;
        QSignalSpy spy(&writer, &BackgroundWriter::written);
        const QString ann = inside(dir, "AnnCLASSIC.KSF");
        const QString bob = inside(dir, "BobCLASSIC.KSF");
        const QString cid = inside(dir, "CidCLASSIC.KSF");
        HeldSave held;

        QCOMPARE(writer.write(ann, "ann 1"), quint64(1));
        QVERIFY2(held.waitUntilHeld(), "the writer never got to the first save");
        QCOMPARE(writer.write(bob, "bob 2"), quint64(2));
        QCOMPARE(writer.write(ann, "ann 3"), quint64(3));  // the first is being written: a new save
        QCOMPARE(writer.write(cid, "cid 4"), quint64(4));
        QCOMPARE(writer.write(ann, "ann 5"), quint64(5));
        QCOMPARE(writer.write(bob, "bob 6"), quint64(6));
        QCOMPARE(writer.lastNumber(), quint64(6));
        held.release();
        writer.waitUntilWritten();

        QCOMPARE(renamed(), (QStringList{"AnnCLASSIC.KSF", "BobCLASSIC.KSF", "AnnCLASSIC.KSF", "CidCLASSIC.KSF"}));
        QCOMPARE(reports(spy, dir), (QStringList{"1 AnnCLASSIC.KSF saved", "6 BobCLASSIC.KSF saved",
                                                 "5 AnnCLASSIC.KSF saved", "4 CidCLASSIC.KSF saved"}));
        QCOMPARE(readFile(ann), QByteArray("ann 5"));
        QCOMPARE(readFile(bob), QByteArray("bob 6"));
        QCOMPARE(readFile(cid), QByteArray("cid 4"));
        QCOMPARE(entries(dir), QStringList({"AnnCLASSIC.KSF", "BobCLASSIC.KSF", "CidCLASSIC.KSF"}));
    }

    // A save that cannot be made is told as failed with the system's reason, never as saved, and
    // the saves after it are still made.
    void aFailedSaveIsReportedAsFailed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such folder") << "missing" << QString::fromLocal8Bit(std::strerror(ENOENT));
        QTest::newRow("a file where the folder should be") << "file" << QString::fromLocal8Bit(std::strerror(ENOTDIR));
        QTest::newRow("a folder that may not be written")
            << "read-only" << QString::fromLocal8Bit(std::strerror(EACCES));
        QTest::newRow("a link in place of the file") << "link"
                                                     << "it is a link to another file";
    }
    void aFailedSaveIsReportedAsFailed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString folder = inside(dir, "players");
        if (kind == "file") {
            writeFile(folder, "not a folder");
        } else if (kind != "missing") {
            QVERIFY(QDir().mkdir(folder));
        }
        // Writable again, so that the temporary folder can go.
        const auto restore = qScopeGuard(
            [&folder] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        if (kind == "read-only") {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
                QSKIP("this user may write in any folder");
        }
        const QString target = folder + "/AnnCLASSIC.KSF";
        if (kind == "link") {
            writeFile(inside(outside, "elsewhere"), "not the game's");
            QVERIFY(QFile::link(inside(outside, "elsewhere"), target));
        }
        BackgroundWriter writer;
        QSignalSpy spy(&writer, &BackgroundWriter::written);

        QCOMPARE(writer.write(target, "ann"), quint64(1));
        QCOMPARE(writer.write(inside(dir, "BobCLASSIC.KSF"), "bob"), quint64(2));
        writer.waitUntilWritten();
        QCOMPARE(reports(spy, dir),
                 (QStringList{"1 players/AnnCLASSIC.KSF failed: " + reason, "2 BobCLASSIC.KSF saved"}));
        QCOMPARE(readFile(inside(dir, "BobCLASSIC.KSF")), QByteArray("bob"));
        if (kind == "link")
            QCOMPARE(readFile(inside(outside, "elsewhere")), QByteArray("not the game's"));
        else
            QVERIFY(!QFile::exists(target));
        QCOMPARE(renamed(), QStringList{"BobCLASSIC.KSF"});
    }

    // The wait ends only once the save being written is on the disk, not when nothing is left
    // waiting behind it.
    void theWaitEndsWhenTheSavesAreOnTheDisk()
    {
        QTemporaryDir dir;
        BackgroundWriter writer;
        QSignalSpy spy(&writer, &BackgroundWriter::written);
        const QString ann = inside(dir, "AnnCLASSIC.KSF");
        writeFile(ann, "before");
        HeldSave held;

        writer.write(ann, "after");
        QVERIFY2(held.waitUntilHeld(), "the writer never got to the save");
        held.releaseWhenThisThreadWaits();
        writer.waitUntilWritten();
        QCOMPARE(readFile(ann), QByteArray("after"));
        QCOMPARE(renamed(), QStringList{"AnnCLASSIC.KSF"});
        QCOMPARE(reports(spy, dir), QStringList{"1 AnnCLASSIC.KSF saved"});
    }

    // A writer that goes writes what is still waiting first: the last saves of a closing game.
    void aWriterThatGoesWritesWhatIsWaiting()
    {
        QTemporaryDir dir;
        auto writer = std::make_unique<BackgroundWriter>();
        HeldSave held;

        writer->write(inside(dir, "AnnCLASSIC.KSF"), "ann");
        QVERIFY2(held.waitUntilHeld(), "the writer never got to the first save");
        writer->write(inside(dir, "BobCLASSIC.KSF"), "bob");
        writer->write(inside(dir, "AnnCLASSIC.KSF"), "ann again");
        held.releaseWhenThisThreadWaits();
        writer.reset();
        QCOMPARE(renamed(), (QStringList{"AnnCLASSIC.KSF", "BobCLASSIC.KSF", "AnnCLASSIC.KSF"}));
        QCOMPARE(readFile(inside(dir, "AnnCLASSIC.KSF")), QByteArray("ann again"));
        QCOMPARE(readFile(inside(dir, "BobCLASSIC.KSF")), QByteArray("bob"));
    }

    // The saves of a record and of a file of lines, asked in turn while the first is held: the
    // lines wait behind the record asked before them, a newer record keeps its older place, and
    // the numbers go on across both kinds.
    void recordsAndLinesKeepTheOrderAsked()
    {
        QTemporaryDir dir;
        BackgroundWriter writer;
        QSignalSpy spy(&writer, &BackgroundWriter::written);
        const QString record = inside(dir, "AnnCLASSIC.KSF");
        const QString lines = inside(dir, "AnnHISTORY.KSH");
        HeldSave held;

        QCOMPARE(writer.write(record, "game 1"), quint64(1));
        QVERIFY2(held.waitUntilHeld(), "the writer never got to the first save");
        QCOMPARE(writer.append(lines, "game 1\n", smallRule()), quint64(2));
        QCOMPARE(writer.write(record, "game 2"), quint64(3));
        QCOMPARE(writer.append(lines, "game 2\n", smallRule()), quint64(4));
        QCOMPARE(writer.write(record, "game 3"), quint64(5));
        // Killed now, the lines would lack the game that the record is being given.
        QVERIFY(!QFile::exists(lines));
        held.release();
        writer.waitUntilWritten();

        QCOMPARE(reports(spy, dir), (QStringList{"1 AnnCLASSIC.KSF saved", "2 AnnHISTORY.KSH saved",
                                                 "5 AnnCLASSIC.KSF saved", "4 AnnHISTORY.KSH saved"}));
        QCOMPARE(readFile(record), QByteArray("game 3"));
        QCOMPARE(readFile(lines), Header + "game 1\ngame 2\n");
    }

    // A file made with its header, lines added at its end, and a last line cut short by a kill
    // closed first, so that it stays a line of its own.
    void linesAreAddedAtTheEnd()
    {
        QTemporaryDir dir;
        BackgroundWriter writer;
        const QString lines = inside(dir, "AnnHISTORY.KSH");
        writer.append(lines, "1\n", smallRule());
        writer.append(lines, "2\n3\n", smallRule());
        writer.waitUntilWritten();
        QCOMPARE(readFile(lines), Header + "1\n2\n3\n");

        writeFile(lines, Header + "1\n2\ncut sh");
        writer.append(lines, "4\n", smallRule());
        writer.waitUntilWritten();
        QCOMPARE(readFile(lines), Header + "1\n2\ncut sh\n4\n");
        QCOMPARE(entries(dir), QStringList{"AnnHISTORY.KSH"});

        // Lines ended by CR LF, their header too, are such a file all the same.
        writeFile(lines, "# lines\r\n1\r\n");
        writer.append(lines, "2\n", smallRule());
        writer.waitUntilWritten();
        QCOMPARE(readFile(lines), QByteArray("# lines\r\n1\r\n2\n"));
        QCOMPARE(entries(dir), QStringList{"AnnHISTORY.KSH"});
    }

    // Past five lines the file is its newest three: the line just added among them, none newer
    // lost, also for a file of an earlier run whose count the writer learns at its first line.
    void theCutBackKeepsTheNewestLines()
    {
        QTemporaryDir dir;
        BackgroundWriter writer;
        const QString lines = inside(dir, "AnnHISTORY.KSH");
        QList<QByteArray> kept = {"a", "b", "c", "d", "e"};
        writeFile(lines, Header + kept.join('\n') + '\n');
        for (int i = 1; i <= 9; ++i) {
            const QByteArray line = QByteArray::number(i);
            writer.append(lines, line + '\n', smallRule());
            writer.waitUntilWritten();
            kept.append(line);
            if (kept.size() > 5)
                kept = kept.mid(kept.size() - 3);
            QCOMPARE(readFile(lines), Header + kept.join('\n') + '\n');
        }
        QCOMPARE(kept, (QList<QByteArray>{"5", "6", "7", "8", "9"}));
        QCOMPARE(entries(dir), QStringList{"AnnHISTORY.KSH"});
    }

    // What stands where the file of lines should be and is none (a link, a special file, a file
    // of another first line or too large to be one) is never added to: it is kept aside, a link
    // itself and never what it points to, and the lines start a new file. Told once, as kept.
    void whatIsNoFileOfLinesIsKeptAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a link") << "link"
                                << "it is a link to another file";
        QTest::newRow("a dangling link") << "dangling"
                                         << "it is a link to another file";
        QTest::newRow("a link to the zero device") << "zero"
                                                   << "it is a link to another file";
        QTest::newRow("a FIFO") << "fifo"
                                << "it is not a regular file";
        QTest::newRow("a folder") << "directory"
                                  << "it is not a regular file";
        QTest::newRow("a file without the header") << "foreign"
                                                   << "it is not a file of this kind that the game writes";
        QTest::newRow("a file too large") << "large"
                                          << "it is larger than 1024 bytes";
    }
    void whatIsNoFileOfLinesIsKeptAside()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QTemporaryDir outside;
        const QString lines = inside(dir, "AnnHISTORY.KSH");
        const QString target = inside(outside, "elsewhere");
        writeFile(target, Header + "not the game's\n");
        QByteArray before;
        if (kind == "foreign")
            before = "Ann's diary\n";
        else if (kind == "large")
            before = Header + QByteArray(1024, '\n');
        if (before.isEmpty())
            putInPlace(kind, lines, target);
        else
            writeFile(lines, before);
        const QString pointsTo = QFileInfo(lines).symLinkTarget();
        BackgroundWriter writer;
        QSignalSpy spy(&writer, &BackgroundWriter::written);
        QSignalSpy keptSpy(&writer, &BackgroundWriter::keptAside);
        writer.append(lines, "1\n", smallRule());
        writer.append(lines, "2\n", smallRule());
        writer.waitUntilWritten();
        QCOMPARE(reports(spy, dir), (QStringList{"1 AnnHISTORY.KSH saved", "2 AnnHISTORY.KSH saved"}));
        QCOMPARE(keptSpy.size(), 1);
        QCOMPARE(keptSpy[0], (QList<QVariant>{quint64(1), lines, lines + ".damaged", reason}));
        QCOMPARE(readFile(lines), Header + "1\n2\n");
        QVERIFY(QFileInfo(lines).isFile() && !QFileInfo(lines).isSymLink());
        const QString kept = lines + ".damaged";
        QCOMPARE(QFileInfo(kept).symLinkTarget(), pointsTo);
        QCOMPARE(readFile(target), Header + "not the game's\n");
        if (!before.isEmpty())
            QCOMPARE(readFile(kept), before);
        QCOMPARE(entries(dir), (QStringList{"AnnHISTORY.KSH", "AnnHISTORY.KSH.damaged"}));
    }

    // A file of lines that cannot be kept aside (every name for a kept copy is taken) is left as it
    // is and not added to: the failure says what it is and why it stayed.
    void whatCannotBeKeptAsideIsLeftAsItIs()
    {
        QTemporaryDir dir;
        const QString lines = inside(dir, "AnnHISTORY.KSH");
        writeFile(lines, "Ann's diary\n");
        writeFile(lines + ".damaged", "kept");
        for (int n = 1; n <= SafeFile::MaxKeptCopies; ++n)
            writeFile(lines + ".damaged." + QString::number(n), "kept");
        BackgroundWriter writer;
        QSignalSpy spy(&writer, &BackgroundWriter::written);
        QSignalSpy keptSpy(&writer, &BackgroundWriter::keptAside);
        writer.append(lines, "1\n", smallRule());
        writer.waitUntilWritten();
        QCOMPARE(reports(spy, dir), QStringList{"1 AnnHISTORY.KSH failed: it is not a file of this kind that the "
                                                "game writes, and it could not be kept aside (too many damaged "
                                                "copies are kept already)"});
        QCOMPARE(keptSpy.size(), 0);
        QCOMPARE(readFile(lines), QByteArray("Ann's diary\n"));
        QCOMPARE(entries(dir).size(), 2 + SafeFile::MaxKeptCopies);
    }

    // A file of lines may have another first line, and keeps it; one of an older first line is
    // replaced by the newer and its lines, once lines that need the newer come, also when they
    // were held behind a failed save and others joined them meanwhile.
    void aNewerFirstLineReplacesAnOlder()
    {
        QTemporaryDir dir;
        BackgroundWriter writer;
        const QString record = inside(dir, "AnnCLASSIC.KSF");
        const QString lines = inside(dir, "AnnHISTORY.KSH");
        const QByteArray newer = "# lines, 2\n";
        const BackgroundWriter::Lines plain{Header, 5, 3, 1024, newer, {}};
        const BackgroundWriter::Lines upgrading{newer, 5, 3, 1024, {}, Header};
        writeFile(lines, Header + "1\n");
        QVERIFY(QDir().mkdir(record));  // its saves fail
        writer.write(record, "game 2");
        writer.append(lines, "2 of several\n", upgrading, record);
        writer.waitUntilWritten();
        writer.write(record, "game 3");
        writer.append(lines, "3\n", plain, record);
        writer.waitUntilWritten();
        QCOMPARE(readFile(lines), Header + "1\n");
        QVERIFY(QDir().rmdir(record));
        writer.write(record, "game 4");
        writer.append(lines, "4\n", plain, record);
        writer.waitUntilWritten();
        QCOMPARE(readFile(lines), newer + "1\n2 of several\n3\n4\n");
        // Added to under its own first line, and cut back under it.
        for (const QByteArray line : {"5\n", "6\n"})
            writer.append(lines, line, plain);
        writer.waitUntilWritten();
        QCOMPARE(readFile(lines), newer + "4\n5\n6\n");
        // A file of neither is kept aside, as ever.
        writeFile(lines, "# other\n");
        writer.append(lines, "7\n", upgrading);
        writer.waitUntilWritten();
        QCOMPARE(readFile(lines), newer + "7\n");
        QCOMPARE(readFile(lines + ".damaged"), QByteArray("# other\n"));
    }

    // Lines that follow a file whose latest save failed are held, not added, and wait for the next
    // save of it that succeeds, whichever kind of save that is: they are added right after it, in
    // their order, before any lines asked after. Dropped, they never are.
    void linesWaitForTheFileTheyFollow_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QStringList>("reported");
        QTest::addColumn<QByteArray>("added");
        QTest::newRow("a save with lines")
            << "lines" << QStringList{"6 AnnCLASSIC.KSF saved", "5 AnnHISTORY.KSH saved", "7 AnnHISTORY.KSH saved"}
            << QByteArray("2\n3\n4\n");
        QTest::newRow("a save alone") << "alone" << QStringList{"6 AnnCLASSIC.KSF saved", "5 AnnHISTORY.KSH saved"}
                                      << QByteArray("2\n3\n");
        QTest::newRow("a save waited for")
            << "now" << QStringList{"6 AnnCLASSIC.KSF saved", "5 AnnHISTORY.KSH saved"} << QByteArray("2\n3\n");
        QTest::newRow("dropped, then a save with lines")
            << "dropped" << QStringList{"6 AnnCLASSIC.KSF saved", "7 AnnHISTORY.KSH saved"} << QByteArray("4\n");
    }
    void linesWaitForTheFileTheyFollow()
    {
        QFETCH(QString, then);
        QFETCH(QStringList, reported);
        QFETCH(QByteArray, added);
        QTemporaryDir dir;
        BackgroundWriter writer;
        QSignalSpy spy(&writer, &BackgroundWriter::written);
        const QString record = inside(dir, "AnnCLASSIC.KSF");
        const QString lines = inside(dir, "AnnHISTORY.KSH");
        // Lines that follow a file not saved yet in this run wait for nothing.
        writer.append(lines, "1\n", smallRule(), record);
        writer.waitUntilWritten();
        QCOMPARE(readFile(lines), Header + "1\n");
        QCOMPARE(reports(spy, dir), QStringList{"1 AnnHISTORY.KSH saved"});
        spy.clear();

        QVERIFY(QDir().mkdir(record));  // its saves fail
        writer.write(record, "game 2");
        writer.append(lines, "2\n", smallRule(), record);
        writer.waitUntilWritten();  // so that the next save is not merged into this one
        writer.write(record, "game 3");
        writer.append(lines, "3\n", smallRule(), record);
        writer.waitUntilWritten();
        QCOMPARE(readFile(lines), Header + "1\n");
        QCOMPARE(writer.heldLines(lines), QByteArray("2\n3\n"));
        QCOMPARE(reports(spy, dir), (QStringList{"2 AnnCLASSIC.KSF failed: it is not a regular file",
                                                 "4 AnnCLASSIC.KSF failed: it is not a regular file"}));
        spy.clear();

        QVERIFY(QDir().rmdir(record));
        if (then == "dropped") {
            writer.dropHeld(record);
            QCOMPARE(writer.heldLines(lines), QByteArray());
        }
        if (then == "now") {
            QVERIFY(writer.writeNow(record, "game 4").done);
        } else {
            writer.write(record, "game 4");
            if (then != "alone")
                writer.append(lines, "4\n", smallRule(), record);
            writer.waitUntilWritten();
        }
        QCOMPARE(readFile(record), QByteArray("game 4"));
        QCOMPARE(readFile(lines), Header + "1\n" + added);
        QCOMPARE(writer.heldLines(lines), QByteArray());
        QCOMPARE(reports(spy, dir), reported);
    }
};

QTEST_GUILESS_MAIN(TestBackgroundWriter)
#include "test_background_writer.moc"
