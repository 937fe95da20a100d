// The lock of a players' folder: held by a running copy alone. Nothing else that stands at its
// name (what a killed copy left, a file of another program's, a link, a folder) keeps the game
// from starting; what the game never makes there is moved aside, never followed or emptied.

#include "TestFiles.h"

#include "system/FolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The lines a lock file holds: process, program, host.
QByteArray lockNaming(qint64 pid, const QString& program)
{
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

QString programOf(qint64 pid)
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
}

}  // namespace

class TestFolderLock : public QObject
{
    Q_OBJECT

private slots:
    void whateverStandsInItsPlaceIsTakenOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");  // what the game says it found there; empty: nothing is said
        QTest::newRow("an empty file: a start killed between making it and writing it") << "empty"
                                                                                        << "";
        QTest::newRow("the lock of a copy that was killed") << "killed"
                                                            << "";
        QTest::newRow("a lock naming another running program") << "other program"
                                                               << "";
        QTest::newRow("a lock naming a running copy that holds another folder") << "this program"
                                                                                << "";
        QTest::newRow("random bytes") << "random"
                                      << "a file that holds no lock of the game";
        QTest::newRow("a link to a file") << "link"
                                          << "a link";
        QTest::newRow("a dangling link") << "dangling"
                                         << "a link";
        QTest::newRow("a folder") << "directory"
                                  << "a folder";
        QTest::newRow("a file no one may read") << "mode 000"
                                                << "a file it cannot read";
        QTest::newRow("a FIFO") << "fifo"
                                << "a special file";
    }
    void whateverStandsInItsPlaceIsTakenOver()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        QTemporaryDir folder;
        const QString lock = folder.filePath(FolderLock::FileName);
        const QString other = folder.filePath("someone's file");
        writeFile(other, "someone's file");
        QByteArray before;
        if (kind == "empty") {
            writeFile(lock, "");
        } else if (kind == "killed") {
            QProcess ended;
            ended.start("true");
            QVERIFY(ended.waitForStarted());
            const qint64 pid = ended.processId();
            QVERIFY(ended.waitForFinished());
            writeFile(lock, lockNaming(pid, "vantaro"));
        } else if (kind == "other program") {
            const qint64 parent = ::getppid();
            writeFile(lock, lockNaming(parent, programOf(parent)));
        } else if (kind == "this program") {
            writeFile(lock,
                      lockNaming(QCoreApplication::applicationPid(), programOf(QCoreApplication::applicationPid())));
        } else if (kind == "random") {
            before = QByteArray::fromHex("e1b7f0093c5a4dd2ff10a97b");
            writeFile(lock, before);
        } else if (kind == "mode 000") {
            before = lockNaming(QCoreApplication::applicationPid(), "vantaro");
            writeFile(lock, before);
            QVERIFY(QFile::setPermissions(lock, {}));
        } else if (kind == "directory") {
            putInPlace(kind, lock);
            writeFile(lock + "/inside", "kept");
        } else {
            putInPlace(kind, lock, other);
        }

        {
            const FolderLock taken(folder.path());
            QVERIFY(taken.held());
            QCOMPARE(taken.found(), told);
            QCOMPARE(taken.keptAs(), told.isEmpty() ? QString() : QStringLiteral(".vantaro.lock.damaged"));
            QCOMPARE(taken.reason(), QString());
            // The game's own lock now, and it holds: the next copy is refused.
            QVERIFY(QFileInfo(lock).isFile() && !QFileInfo(lock).isSymLink());
            QCOMPARE(readFile(lock), lockNaming(QCoreApplication::applicationPid(),
                                                QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
            QCOMPARE(FolderLock(folder.path()).outcome(), FolderLock::Outcome::HeldByAnother);
        }
        QVERIFY(!QFileInfo::exists(lock));

        // What was moved aside is as it was; what a link pointed to is untouched.
        const QString kept = lock + ".damaged";
        QCOMPARE(QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(), !told.isEmpty());
        QCOMPARE(readFile(other), QByteArray("someone's file"));
        if (kind == "link")
            QCOMPARE(QFileInfo(kept).symLinkTarget(), other);
        else if (kind == "directory")
            QCOMPARE(readFile(kept + "/inside"), QByteArray("kept"));
        else if (kind == "mode 000" || kind == "random") {
            QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(readFile(kept), before);
        }
    }

    // The system holds a lock for its copy while it runs, and for a copy still making its lock
    // file, empty as yet: the second copy is refused, and the file is left as it is.
    void aCopyThatRunsKeepsTheFolder_data()
    {
        QTest::addColumn<bool>("beingMade");
        QTest::newRow("a running copy") << false;
        QTest::newRow("a copy making its lock file") << true;
    }
    void aCopyThatRunsKeepsTheFolder()
    {
        QFETCH(bool, beingMade);
        QTemporaryDir folder;
        const QString lock = folder.filePath(FolderLock::FileName);
        std::unique_ptr<FolderLock> first;
        int making = -1;
        if (beingMade) {
            making = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CREAT | O_EXCL, 0644);
            QVERIFY(making >= 0);
            QCOMPARE(::flock(making, LOCK_EX | LOCK_NB), 0);
        } else {
            first = std::make_unique<FolderLock>(folder.path());
            QVERIFY(first->held());
        }
        const QByteArray before = readFile(lock);

        const FolderLock second(folder.path());
        QCOMPARE(second.outcome(), FolderLock::Outcome::HeldByAnother);
        QCOMPARE(second.found(), QString());
        QCOMPARE(readFile(lock), before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{FolderLock::FileName});
        if (making >= 0)
            ::close(making);
    }

    // What cannot be moved out of the way is said, and nothing is removed.
    void aPlaceThatCannotBeClearedIsSaid()
    {
        QTemporaryDir folder;
        const QString lock = folder.filePath(FolderLock::FileName);
        putInPlace("directory", lock);
        writeFile(lock + "/inside", "kept");
        writeFile(lock + ".damaged", "kept before");
        for (int n = 1; n <= 1000; ++n)
            writeFile(lock + ".damaged." + QString::number(n), "kept before");

        const FolderLock refused(folder.path());
        QCOMPARE(refused.outcome(), FolderLock::Outcome::NotPossible);
        QCOMPARE(refused.reason(), QStringLiteral("the game found a folder where it keeps its lock file .vantaro.lock, "
                                                  "and it could not be moved aside: too many damaged copies are "
                                                  "kept already"));
        QCOMPARE(readFile(lock + "/inside"), QByteArray("kept"));
    }
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "test_folder_lock.moc"
