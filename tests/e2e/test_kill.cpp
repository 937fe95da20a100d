// The game killed outright, as a crash or a power cut would end it: a real process, sent SIGKILL.
// A settled game is in the player's record and history without any EXIT or Quit; killed between
// the two saves, the record has it and the history lacks it; a game killed while its balls are
// drawn counts as never played. And the game told to end (SIGTERM, as at a logout) while it
// asks whether to quit without its record: it ends at once, the record as last saved.

#include "CardControls.h"
#include "TestFiles.h"
#include "support/TestSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "game/frmCard.h"
#include "system/TerminationSignals.h"
#include "system/ProgramFolder.h"
#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "players/PlayerFiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// Set in a child that is to be killed between the record's save and the history's.
bool holdTheHistory = false;

}  // namespace

// The history of a new player is made by taking its name; this program defines the call itself,
// and the linker prefers it over the C library's.
extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if (holdTheHistory && QByteArray(to).endsWith("HISTORY.KSH")) {
        std::printf("between\n");
        std::fflush(stdout);
        for (;;)
            ::pause();  // until killed
    }
    using Rename = int (*)(int, const char*, int, const char*, unsigned int);
    return reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "renameat2"))(fromFolder, from, toFolder, to, flags);
}

namespace {

const QString Player = QStringLiteral("Ann");
constexpr qint64 CreditsBefore = 100;

// The game of the child: two picks, bet 1, a draw that hits both (2 spots, 2 hits pay 15).
int playAndWait(const QString& folder, bool stopMidDraw)
{
    FakeMessageBoxes messages;
    ChildProgram child(folder, messages);
    ProgramState& state = child.state;
    InstantPacing& pacing = child.pacing;
    state.session().setPlayer(Player);
    if (state.session().readRecordFile().status != LoadStatus::Loaded)
        return 2;

    frmCard card(state);
    card.round().setVariant(*GameVariants::byTitle(QStringLiteral("Classic Keno")));
    card.round().setCredits(state.session().record().credits());
    card.round().setBet(1);
    card.round().toggle(5);
    card.round().toggle(6);
    child.random.scriptBalls({5, 6});

    const auto tell = [](const char* what) {
        std::printf("%s\n", what);
        std::fflush(stdout);
    };
    if (stopMidDraw) {
        pacing.hold = true;
        card.round().press(Round::Play);
        pacing.runAll(8);
        tell("drawing");
    } else {
        // Told once the last of the game's saves, the history's, is on the disk.
        QObject::connect(&state.recordWriter(), &BackgroundWriter::written, [&tell](quint64, const QString& file) {
            if (HistoryFile::isHistoryFileName(file))
                tell("saved");
        });
        card.round().press(Round::Play);
    }
    return QApplication::exec();  // until killed
}

// The child asks at Quit: its saves fail (the disk is full), and the real box is up.
int askAtQuitAndWait(const QString& folder)
{
    WindowMessageBoxes messages;
    ChildProgram child(folder, messages);
    ProgramState& state = child.state;
    std::unique_ptr<frmStart> start = startUp(state);
    state.session().setPlayer(Player);
    if (!start || state.session().readRecordFile().status != LoadStatus::Loaded)
        return 2;
    // As the program wires it.
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, [&start] { start->quitOnSignal(); });
    state.session().setCredits(state.session().credits() + 5);  // a change that cannot reach the disk
    DiskFullAfter full(10);
    start->quit();
    std::printf("asking\n");
    std::fflush(stdout);
    return QApplication::exec();
}

}  // namespace

class TestKill : public QObject
{
    Q_OBJECT
    QTemporaryDir folder;
    PlayerRecordTable before;

    // Starts the child on a record of CreditsBefore credits and kills it once it has said word.
    void killAfter(const char* mode, const QByteArray& word)
    {
        before = PlayerRecordTable();
        before(1, 33) = CreditsBefore;
        writeFile(QDir(folder.path()).filePath(RecordFile::fileName(Player)), RecordFile::format(before));
        QDir(folder.path()).remove(HistoryFile::fileName(Player));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode), folder.path()});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains(word) && child.waitForReadyRead(30000))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains(word), said.constData());
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }

    HistoryLoad historyOnDisk()
    {
        ProgramFolder::setPath(folder.path());
        HistoryLoad load = loadHistory(Player);
        ProgramFolder::setPath(QString());
        return load;
    }

    void compareWithTheGame(const PlayerRecordTable& record)
    {
        QCOMPARE(record(2, 2), 1);    // one game of two spots with two hits
        QCOMPARE(record(2, 13), 1);   // its bet
        QCOMPARE(record(2, 24), 15);  // its win
        QCOMPARE(record.credits(), CreditsBefore - 1 + 15);
    }

    PlayerRecordTable onDisk()
    {
        ProgramFolder::setPath(folder.path());
        PlayerRecordTable record;
        const LoadStatus status = loadRecord(record, Player).status;
        ProgramFolder::setPath(QString());
        if (status != LoadStatus::Loaded)
            QTest::qFail("the record on the disk is not whole", __FILE__, __LINE__);
        return record;
    }

private slots:
    void aSettledGameOutlivesAKill()
    {
        killAfter("--settle-then-wait", "saved");
        compareWithTheGame(onDisk());
        const HistoryLoad history = historyOnDisk();
        QCOMPARE(history.status, HistoryStatus::Loaded);
        QCOMPARE(history.games.size(), 1);
        const PlayedGame& game = history.games[0];
        QCOMPARE(game.picks, (QList<int>{5, 6}));
        QCOMPARE(game.balls[0], 5);
        QCOMPARE(game.balls[1], 6);
        QCOMPARE(game.hits, 2);
        QCOMPARE(game.win, 15);
        QCOMPARE(game.creditsAfter, CreditsBefore - 1 + 15);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 (QStringList{RecordFile::fileName(Player), HistoryFile::fileName(Player)}));
    }

    // The record is saved first: a kill before the history's save leaves the game in the record
    // alone, and what the history's save left behind goes at the next start.
    void aKillBetweenTheSavesLeavesTheGameInTheRecord()
    {
        killAfter("--settle-hold-history-then-wait", "between");
        compareWithTheGame(onDisk());
        QCOMPARE(historyOnDisk().status, HistoryStatus::Missing);
        QCOMPARE(PlayerFiles::removeLeftovers(folder.path()), 1);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{RecordFile::fileName(Player)});
    }

    void aGameKilledMidDrawWasNeverPlayed()
    {
        killAfter("--draw-then-wait", "drawing");
        QCOMPARE(onDisk(), before);
    }

    // A logout does not wait on the question "Quit without saving it?": one last try at the save,
    // then the end, in well under a second; the record stays as last saved.
    void aTerminationSignalDoesNotWaitForAnAnswer()
    {
        before = PlayerRecordTable();
        before(1, 33) = CreditsBefore;
        const QString record = QDir(folder.path()).filePath(RecordFile::fileName(Player));
        writeFile(record, RecordFile::format(before));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--ask-at-quit-then-wait"), folder.path()});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains("asking") && child.waitForReadyRead(30000))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains("asking"), said.constData());
        QElapsedTimer took;
        took.start();
        child.terminate();
        QVERIFY(child.waitForFinished(5000));
        QVERIFY2(took.elapsed() < 1000, qPrintable(QStringLiteral("it took %1 ms").arg(took.elapsed())));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(readFile(record), RecordFile::format(before));
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--settle-hold-history-then-wait") == 0) {
        holdTheHistory = true;
        QApplication app(argc, argv);
        return playAndWait(QString::fromLocal8Bit(argv[2]), false);
    }
    if (argc == 3 && (qstrcmp(argv[1], "--settle-then-wait") == 0 || qstrcmp(argv[1], "--draw-then-wait") == 0)) {
        QApplication app(argc, argv);
        return playAndWait(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[1], "--draw-then-wait") == 0);
    }
    if (argc == 3 && qstrcmp(argv[1], "--ask-at-quit-then-wait") == 0) {
        QApplication app(argc, argv);
        return askAtQuitAndWait(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    TestKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_kill.moc"
