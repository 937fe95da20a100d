// The move of the players to the data folder, cut short by a full disk: the roster goes first, the
// box says what was copied and only that, and a later start joins the roster left behind to the
// data folder's; every player who had a record before the move can be chosen after it.

#include "ScreenControls.h"
#include "TestFiles.h"
#include "TestGames.h"
#include "TestSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "players/PlayerSelection.h"
#include "players/Roster.h"
#include "players/frmPlayer.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// The child's way of saying that it could not have a disk of its own.
constexpr int NoSmallDisk = 77;
const char* const OnASmallDisk = "--on-a-small-disk";

// The small disk the child mounted, and how large it is.
QString smallDisk;
long page() { return ::sysconf(_SC_PAGESIZE); }

// The players as they were before the move: a roster, and a record and a history for each.
struct Players
{
    QStringList names;
    QHash<QString, qint64> credits;  // of those who have a record

    void writeInto(const QString& folder, qsizetype withRecords) const
    {
        QByteArray roster;
        for (const QString& name : names)
            roster += Roster::line(name);
        writeFile(SafeFile::inFolder(folder, Roster::FileName), roster);
        for (const QString& name : names.first(withRecords)) {
            PlayerRecordTable record;
            record(1, 33) = credits.value(name);
            writeFile(SafeFile::inFolder(folder, RecordFile::fileName(name)), RecordFile::format(record));
            writeFile(SafeFile::inFolder(folder, HistoryFile::fileName(name)),
                      HistoryFile::header() + HistoryFile::formatLine(sampleGame(credits.value(name))));
        }
    }
};

// The list between the words before and the full stop after it, in the box's text.
QStringList listAfter(const QString& text, const QString& words)
{
    const QRegularExpressionMatch found =
        QRegularExpression(QRegularExpression::escape(words) + QStringLiteral(" ([^\r]*)\\.(\r|$)")).match(text);
    return found.hasMatch() ? found.captured(1).split(QStringLiteral(", ")) : QStringList();
}

// The player in that row of the player screen chosen, as the window system delivers a double click.
void choose(frmStart& start, int row)
{
    QPointer<frmPlayer> screen = start.openPlayerScreen();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
    QListWidget* list = control<QListWidget>(*screen, "List1");
    QCoreApplication::processEvents();
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    delete screen;
}

}  // namespace

// Run by the child alone, in a mount namespace of its own, on a disk of a few pages.
class TestMoveOnASmallDisk : public QObject
{
    Q_OBJECT

private slots:
    void aDiskThatFillsMidway()
    {
        TestProgram program;
        QTemporaryDir exe;
        Players players{{"Ann", "Bob", "Cleo", "Dan", "Eve", "Fay"}, {}};
        for (qsizetype i = 0; i < players.names.size(); ++i)
            players.credits.insert(players.names[i], 100 * (i + 1));
        players.writeInto(exe.path(), players.names.size());
        const ProgramFolder::Choice moving{smallDisk, exe.path(), true, true, {}};
        ProgramFolder::setChoice(moving);

        // Room for the lock, the roster and six more files: the move stops halfway.
        std::unique_ptr<frmStart> start = startUp(program.state, moving);
        QCOMPARE(Roster::loadRoster().names, players.names);
        QCOMPARE(program.messages.shown.size(), 1);
        const QString text = program.messages.shown[0].text;
        const QStringList copied = listAfter(text, "These files have been copied there:");
        const QStringList left = listAfter(text, "stay where they were for now:");
        QVERIFY2(!copied.isEmpty() && !left.isEmpty(), qPrintable(text));
        QVERIFY2(text.contains("could not be copied (No space left on device)"), qPrintable(text));
        QCOMPARE(copied.first(), Roster::FileName);
        // Said copied is there, byte for byte; said left is not.
        for (const QString& name : copied)
            QCOMPARE(readFile(SafeFile::inFolder(smallDisk, name)), readFile(SafeFile::inFolder(exe.path(), name)));
        for (const QString& name : left)
            QVERIFY2(!SafeFile::exists(SafeFile::inFolder(smallDisk, name)), qPrintable(name));
        QCOMPARE(copied.size() + left.size(), 2 * players.names.size() + 1);

        // On the full disk the players whose records are across can be chosen; the others are
        // named in a box, and not given a fresh record.
        for (qsizetype row = 0; row < players.names.size(); ++row) {
            const QString& name = players.names[row];
            program.messages.shown.clear();
            choose(*start, int(row));
            if (copied.contains(RecordFile::fileName(name))) {
                QCOMPARE(program.state.session().player(), name);
                QCOMPARE(program.state.session().record().credits(), players.credits.value(name));
                continue;
            }
            QVERIFY(!program.messages.shown.isEmpty());
            QCOMPARE(program.messages.shown.last().title, QString("The Record Could Not Be Brought Along"));
            QVERIFY2(program.messages.shown.last().text.startsWith("The record of " + name + " is still in "),
                     qPrintable(program.messages.shown.last().text));
            QVERIFY(!SafeFile::exists(SafeFile::inFolder(smallDisk, RecordFile::fileName(name))));
        }

        // Room again: a player is added, and those left behind are brought along when chosen.
        QVERIFY2(
            ::mount(nullptr, smallDisk.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, "size=1m")
                == 0,
            std::strerror(errno));
        QVERIFY(Roster::append(QStringLiteral("Zed")).saved);
        for (qsizetype row = 0; row < players.names.size(); ++row) {
            choose(*start, int(row));
            QCOMPARE(program.state.session().player(), players.names[row]);
            QCOMPARE(program.state.session().record().credits(), players.credits.value(players.names[row]));
        }

        // The next start brings the rest, and the roster has lost no one.
        start.reset();
        program.messages.shown.clear();
        start = startUp(program.state, moving);
        QCOMPARE(Roster::loadRoster().names, players.names + QStringList{"Zed"});
        for (const QString& name : players.names) {
            for (const QString& file : {RecordFile::fileName(name), HistoryFile::fileName(name)})
                QCOMPARE(readFile(SafeFile::inFolder(smallDisk, file)), readFile(SafeFile::inFolder(exe.path(), file)));
        }
        start.reset();
        ProgramFolder::setChoice({});
    }
};

class TestPlayerMove : public QObject
{
    Q_OBJECT

private slots:
    // A roster too large to fit (here: a file size limit) stays behind while records go across;
    // a player added in the data folder meanwhile starts a roster there, and the next start adds
    // the players of the roster behind to it.
    void aRosterLeftBehindIsJoinedOnALaterStart()
    {
        TestProgram program;
        QTemporaryDir exe;
        Players players;
        for (int n = 1; n <= 60; ++n)
            players.names.append(QStringLiteral("Player %1").arg(n, 2, 10, QLatin1Char('0')));
        for (qsizetype i = 0; i < 6; ++i)
            players.credits.insert(players.names[i], 100 * (i + 1));
        players.writeInto(exe.path(), 6);
        const ProgramFolder::Choice moving{program.folder(), exe.path(), true, true, {}};
        ProgramFolder::setChoice(moving);

        std::unique_ptr<frmStart> start;
        {
            DiskFullAfter full(750);  // a record fits, the roster of sixty does not
            start = startUp(program.state, moving);
        }
        QCOMPARE(program.messages.shown.size(), 1);
        QVERIFY2(program.messages.shown[0].text.endsWith("These could not be copied (File too large) and stay where "
                                                         "they were for now: player.dat.\rThe next start tries again."),
                 qPrintable(program.messages.shown[0].text));
        QVERIFY(Roster::append(QStringLiteral("Zed")).saved);

        start.reset();
        start = startUp(program.state, moving);
        QCOMPARE(Roster::loadRoster().names, QStringList{"Zed"} + players.names);
        QCOMPARE(program.messages.shown.size(), 2);
        const QString text = program.messages.shown[1].text;
        QCOMPARE(listAfter(text, "These players have been added to the players list there:"), players.names);
        QVERIFY2(!text.contains("copied"), qPrintable(text));  // nothing was
        for (qsizetype i = 0; i < 6; ++i) {
            program.state.session().setPlayer(players.names[i]);
            std::optional<PlayerSelection::Outcome> outcome;
            PlayerSelection::loadWithRecovery(program.state, start.get(),
                                              [&outcome](PlayerSelection::Outcome o) { outcome = o; });
            QCOMPARE(outcome, std::optional(PlayerSelection::Outcome::Ready));
            QCOMPARE(program.state.session().record().credits(), players.credits.value(players.names[i]));
        }

        // Joined once: the start after that has nothing to say.
        start.reset();
        start = startUp(program.state, moving);
        QCOMPARE(program.messages.shown.size(), 2);
    }

    // The same on a real disk that fills midway: a tmpfs of a few pages, mounted by a child of this
    // test in a mount namespace of its own (root's, or a user namespace's where the system lets a
    // plain user have one).
    void aMoveOntoADiskThatFillsMidway()
    {
        QTemporaryDir mountPoint;
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList asRoot = ::geteuid() == 0 ? QStringList{} : QStringList{"--user", "--map-root-user"};
        child.start("unshare", asRoot
                                   + QStringList{"--mount", "--", QCoreApplication::applicationFilePath(), OnASmallDisk,
                                                 mountPoint.path()});
        if (!child.waitForStarted())
            QSKIP("unshare (util-linux) is not installed");
        QVERIFY(child.waitForFinished(120000));
        const QByteArray said = child.readAll();
        if (!said.contains("on a small disk"))
            QSKIP(qPrintable("no mount namespace can be had here: " + QString::fromLocal8Bit(said).trimmed()));
        if (child.exitCode() == NoSmallDisk)
            QSKIP(qPrintable("no tmpfs can be mounted here: " + QString::fromLocal8Bit(said).trimmed()));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, said.constData());
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], OnASmallDisk) == 0) {
        // Before anything else: the disk must be in place, and this mount is this process's alone.
        const QByteArray options = "size=" + QByteArray::number(8 * page()) + ",mode=0700";
        std::printf("on a small disk\n");
        if (::mount("vantaro-test", argv[2], "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            std::printf("%s\n", std::strerror(errno));
            return NoSmallDisk;
        }
        smallDisk = QString::fromLocal8Bit(argv[2]);
        int args = 1;
        QApplication app(args, argv);
        TestMoveOnASmallDisk test;
        return QTest::qExec(&test, args, argv);
    }
    QApplication app(argc, argv);
    TestPlayerMove test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_player_move.moc"
