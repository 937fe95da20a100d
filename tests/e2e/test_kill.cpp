// The game killed outright, as a crash or a power cut would end it: a real process, sent SIGKILL.
// A settled game is in the player's file without any EXIT or Quit; a game killed while its balls
// are drawn counts as never played.

#include "TestFiles.h"
#include "support/TestSeams.h"

#include "game/frmCard.h"
#include "system/ProgramFolder.h"
#include "core/RecordFile.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const QString Player = QStringLiteral("Ann");
constexpr qint64 CreditsBefore = 100;

// The game of the child: two picks, bet 1, a draw that hits both (2 spots, 2 hits pay 15).
int playAndWait(const QString& folder, bool stopMidDraw)
{
    ProgramFolder::setPath(folder);
    FakeMessageBoxes messages;
    RecordingSound sound;
    ScriptedRandom random;
    InstantPacing pacing;
    ProgramState state(Seams{messages, sound, random, pacing});
    state.CurrentPlayer = Player;
    if (LoadRecord(state.PlayerRecord, Player).status != LoadStatus::Loaded)
        return 2;

    frmCard card(state);
    card.setVariant(*GameVariants::byTitle(QStringLiteral("Classic Keno")));
    card.showCredits(state.PlayerRecord.credits());
    card.setBet(1);
    card.tileClicked(5);
    card.tileClicked(6);
    random.scriptBalls({5, 6});

    const auto tell = [](const char* what) {
        std::printf("%s\n", what);
        std::fflush(stdout);
    };
    if (stopMidDraw) {
        pacing.hold = true;
        card.buttonClicked(frmCard::PLAY);
        pacing.runAll(8);
        tell("drawing");
    } else {
        QObject::connect(&state.recordWriter, &BackgroundWriter::written, [&tell] { tell("saved"); });
        card.buttonClicked(frmCard::PLAY);
    }
    return QApplication::exec();  // until killed
}

} // namespace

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

    PlayerRecordTable onDisk()
    {
        ProgramFolder::setPath(folder.path());
        PlayerRecordTable record;
        const LoadStatus status = LoadRecord(record, Player).status;
        ProgramFolder::setPath(QString());
        if (status != LoadStatus::Loaded)
            QTest::qFail("the record on the disk is not whole", __FILE__, __LINE__);
        return record;
    }

private slots:
    void aSettledGameOutlivesAKill()
    {
        killAfter("--settle-then-wait", "saved");
        const PlayerRecordTable record = onDisk();
        QCOMPARE(record(2, 2), 1);   // one game of two spots with two hits
        QCOMPARE(record(2, 13), 1);  // its bet
        QCOMPARE(record(2, 24), 15); // its win
        QCOMPARE(record.credits(), CreditsBefore - 1 + 15);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{RecordFile::fileName(Player)});
    }

    void aGameKilledMidDrawWasNeverPlayed()
    {
        killAfter("--draw-then-wait", "drawing");
        QCOMPARE(onDisk(), before);
    }
};

int main(int argc, char* argv[])
{
    if (argc == 3 && (qstrcmp(argv[1], "--settle-then-wait") == 0 || qstrcmp(argv[1], "--draw-then-wait") == 0)) {
        QApplication app(argc, argv);
        return playAndWait(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[1], "--draw-then-wait") == 0);
    }
    QApplication app(argc, argv);
    TestKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_kill.moc"
