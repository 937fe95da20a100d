// Two copies of the game started on one players' folder, as real processes: the second says that
// the game is already running there and ends without touching a file, not even the temporary
// copy of a save the first has in flight; a copy killed outright leaves a lock that the next
// start takes over at once.

#include "TestFiles.h"
#include "support/TestSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "system/FolderLock.h"
#include "system/ProgramFolder.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

// Boxes that a child says on its output, closed at once.
class SaidBoxes final : public MessageBoxes
{
public:
    Box inform(QWidget*, const QString& title, const QString& text, std::function<void()> closed) override
    {
        std::printf("box %s: %s\n", qPrintable(title),
                    qPrintable(QString(text).replace(QLatin1Char('\r'), QLatin1Char(' '))));
        std::fflush(stdout);
        if (closed)
            closed();
        return 0;
    }
    void ask(QWidget* owner, const QString& title, const QString& text, std::function<void(bool)> answered) override
    {
        inform(owner, title, text, [answered = std::move(answered)] { answered(true); });
    }
    void withdraw(Box) override {}
};

// The child: the game's start-up on folder, then its event loop until it ends or is killed.
int startOn(const QString& folder)
{
    SaidBoxes boxes;
    ChildProgram child(folder, boxes);
    std::unique_ptr<frmStart> start = startUp(child.state);
    if (start) {
        std::printf("started\n");
        std::fflush(stdout);
    }
    return QApplication::exec();
}

// Every file of the folder, hidden ones too, with its bytes.
QMap<QString, QByteArray> filesOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(it.fileName(), readFile(path));
    }
    return files;
}

}  // namespace

class TestTwoCopies : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // Starts a copy on the folder; returns once it has said it started (or has ended).
    void start(QProcess& copy, QByteArray& said)
    {
        copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--start"), folder.path()});
        QVERIFY(copy.waitForStarted());
        while (!said.contains("started") && copy.state() == QProcess::Running && copy.waitForReadyRead(30000))
            said += copy.readAllStandardOutput();
        said += copy.readAllStandardOutput();
    }

private slots:
    void init()
    {
        writeFile(file("player.dat"), "\"Ann\"\r\n");
        writeFile(file("AnnCLASSIC.KSF"), "Ann's record");
    }

    void aSecondCopyRefusesAndTouchesNothing()
    {
        QProcess first;
        QByteArray firstSaid;
        start(first, firstSaid);
        QVERIFY2(firstSaid.contains("started"), firstSaid.constData());
        // A save of the first copy in flight: its temporary copy beside the record.
        writeFile(file("AnnCLASSIC.KSF.~Qx7T2a"), "the save in flight");
        const QMap<QString, QByteArray> before = filesOf(folder.path());
        QVERIFY(before.contains(QString::fromLatin1(FolderLock::FileName)));

        QProcess second;
        QByteArray said;
        start(second, said);
        QVERIFY(second.state() == QProcess::NotRunning || second.waitForFinished(30000));
        said += second.readAllStandardOutput();
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        QVERIFY2(!said.contains("started"), said.constData());
        QVERIFY2(said.contains("box Vantaro Is Already Running: Vantaro is already running on the players kept in "
                               + QDir::toNativeSeparators(folder.path()).toLocal8Bit()),
                 said.constData());
        QCOMPARE(filesOf(folder.path()), before);

        first.kill();
        QVERIFY(first.waitForFinished());
    }

    void aKilledCopysLockIsTakenOverAtOnce()
    {
        QProcess killed;
        QByteArray killedSaid;
        start(killed, killedSaid);
        QVERIFY(killedSaid.contains("started"));
        killed.kill();
        QVERIFY(killed.waitForFinished());
        QVERIFY(QFile::exists(file(QString::fromLatin1(FolderLock::FileName))));

        QElapsedTimer took;
        took.start();
        QProcess next;
        QByteArray said;
        start(next, said);
        QVERIFY2(said.contains("started"), said.constData());
        QVERIFY2(took.elapsed() < 10000, "the lock of the killed copy was waited for");
        next.kill();
        QVERIFY(next.waitForFinished());
    }

    // Only a running copy keeps the next one out. Whatever else stands at the lock's name is taken
    // over: what a killed copy left without a word, what the game never makes there in a box,
    // once; the copy after that takes the lock the first left when it was killed, silently.
    void whatStandsInTheLocksPlaceIsTakenOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("told");  // what the box says was found there; empty: no box
        QTest::newRow("an empty lock: a copy killed before writing it") << "empty"
                                                                        << "";
        QTest::newRow("a lock naming another running program") << "other program"
                                                               << "";
        QTest::newRow("a folder") << "directory"
                                  << "a folder";
    }
    void whatStandsInTheLocksPlaceIsTakenOver()
    {
        QFETCH(QString, kind);
        QFETCH(QString, told);
        const QString lock = file(QString::fromLatin1(FolderLock::FileName));
        QFile::remove(lock);  // a killed copy's, from the test before
        if (kind == "empty") {
            writeFile(lock, "");
        } else if (kind == "other program") {
            const qint64 parent = ::getppid();
            const QString program =
                QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(parent))).fileName();
            writeFile(lock, QByteArray::number(parent) + '\n' + program.toUtf8() + '\n'
                                + QSysInfo::machineHostName().toUtf8() + '\n');
        } else {
            putInPlace(kind, lock);
            writeFile(lock + "/inside", "kept");
        }

        for (const bool first : {true, false}) {
            QProcess copy;
            QByteArray said;
            start(copy, said);
            QVERIFY2(said.contains("started"), said.constData());
            if (first && !told.isEmpty())
                QVERIFY2(said.contains("box The Lock File Was Moved Aside: In " + folder.path().toLocal8Bit()
                                       + " the game found " + told.toLocal8Bit()
                                       + " in place of its lock file .vantaro.lock. It has been moved aside as "
                                         ".vantaro.lock.damaged, and the game has made its own lock file there."),
                         said.constData());
            else
                QVERIFY2(!said.contains("box"), said.constData());
            QCOMPARE(readFile(lock).split('\n').value(0), QByteArray::number(copy.processId()));
            copy.kill();
            QVERIFY(copy.waitForFinished());
        }
        if (kind == "directory") {
            QCOMPARE(readFile(lock + ".damaged/inside"), QByteArray("kept"));
            QVERIFY(QDir(lock + ".damaged").removeRecursively());
        }
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--start") == 0)
        return startOn(QString::fromLocal8Bit(argv[2]));
    TestTwoCopies test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_two_copies.moc"
