#include "TestFiles.h"
#include "support/TestSeams.h"

#include "system/ProgramFolder.h"
#include "players/PlayerSelection.h"
#include "core/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>


using PlayerSelection::Outcome;
Q_DECLARE_METATYPE(PlayerSelection::Outcome)

namespace {


QByteArray values(int count, const QByteArray& value = "7")
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += value + (i % 10 == 9 ? "\r\n" : " ");
    return out;
}

// Runs the recovery and counts how often it finishes.
struct Run
{
    int finished = 0;
    Outcome outcome = Outcome::Abandoned;
};

void load(TestProgram& program, Run& run)
{
    PlayerSelection::loadWithRecovery(program.state, nullptr, [&run](Outcome outcome) {
        ++run.finished;
        run.outcome = outcome;
    });
}

PlayerRecordTable withLeftovers()
{
    PlayerRecordTable record;
    for (int i = 0; i < PlayerRecordTable::Cells; ++i)
        record.cell(i) = 5;
    return record;
}

}  // namespace

class TestPlayerSelection : public QObject
{
    Q_OBJECT

private slots:
    void twentyDollarsChooseAGame()
    {
        QVERIFY(!PlayerSelection::canChooseGame(-20));
        QVERIFY(!PlayerSelection::canChooseGame(79));
        QVERIFY(PlayerSelection::canChooseGame(80));
    }

    void loadedRecordIsUsedAsItIs()
    {
        TestProgram program;
        program.state.CurrentPlayer = " Ann ";
        PlayerRecordTable saved;
        saved(1, 33) = 412;
        saved(4, 33) = 400;
        writeFile(program.file("AnnCLASSIC.KSF"), RecordFile::format(saved));

        Run run;
        load(program, run);
        QCOMPARE(run.finished, 1);
        QCOMPARE(run.outcome, Outcome::Ready);
        QCOMPARE(program.state.PlayerRecord, saved);
        QVERIFY(program.messages.shown.isEmpty());
    }

    // While the damaged-record box is up nothing of the damaged file or of the player before is in
    // the record: a save then (a termination signal) writes the fresh record only.
    void whileTheBoxIsUpTheRecordIsAlreadyFresh()
    {
        TestProgram program;
        program.state.CurrentPlayer = "Bob";
        program.state.PlayerRecord = withLeftovers();
        writeFile(program.file("BobCLASSIC.KSF"), "x 1 2 3");
        program.messages.holdOpen = true;

        Run run;
        load(program, run);
        QCOMPARE(run.finished, 0);
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.state.PlayerRecord, PlayerRecordTable());
        program.messages.closeLast();
        QCOMPARE(run.finished, 1);
        QCOMPARE(run.outcome, Outcome::Ready);
    }

    void recovery_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // null: no record file
        QTest::addColumn<bool>("damaged");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << true;
        QTest::newRow("short: 339 values") << values(339) << true;
        QTest::newRow("a value that is not a number") << values(100) + "x7 " + values(239) << true;
        QTest::newRow("a fraction") << values(339) + "2.5\r\n" << true;
    }
    void recovery()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        TestProgram program;
        program.state.CurrentPlayer = "Ann";
        program.state.PlayerRecord = withLeftovers();
        const QString file = program.file("AnnCLASSIC.KSF");
        if (!bytes.isNull())
            writeFile(file, bytes);

        Run run;
        load(program, run);
        QCOMPARE(run.finished, 1);
        QCOMPARE(run.outcome, Outcome::Ready);
        QCOMPARE(program.state.PlayerRecord, PlayerRecordTable());
        QCOMPARE(readFile(file), RecordFile::format(PlayerRecordTable()));
        QCOMPARE(readFile(file).count("\r\n"), 34);

        if (!damaged) {
            QVERIFY(program.messages.shown.isEmpty());
            QCOMPARE(QDir(program.folder()).entryList(QDir::Files), QStringList{"AnnCLASSIC.KSF"});
            return;
        }
        // The damaged record is kept with its bytes intact, and the player is told where.
        QCOMPARE(readFile(file + ".damaged"), bytes);
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QString("A Damaged Record Was Kept"));
        QVERIFY(program.messages.shown[0].text.contains(QDir::toNativeSeparators(file + ".damaged")));
        QVERIFY(program.messages.shown[0].text.startsWith("The record of Ann could not be read ("));
    }

    // A record that is a link or a FIFO is moved aside itself and never followed or waited on;
    // the player goes on with a fresh record, a regular file of the folder.
    void aLinkOrFifoInPlaceOfTheRecordIsKeptAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to another file") << "link";
        QTest::newRow("link to the endless zero device") << "zero";
        QTest::newRow("FIFO") << "fifo";
    }
    void aLinkOrFifoInPlaceOfTheRecordIsKeptAside()
    {
        QFETCH(QString, kind);
        TestProgram program;
        QTemporaryDir outside;
        const QString elsewhere = QDir(outside.path()).filePath("notes");
        writeFile(elsewhere, values(340));
        program.state.CurrentPlayer = "Ann";
        const QString file = program.file("AnnCLASSIC.KSF");
        putInPlace(kind, file, elsewhere);

        Run run;
        load(program, run);
        QCOMPARE(run.outcome, Outcome::Ready);
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QString("A Damaged Record Was Kept"));
        const QFileInfo kept(file + ".damaged");
        QCOMPARE(kept.isSymLink(), kind != "fifo");
        const QFileInfo fresh(file);
        QVERIFY(fresh.isFile() && !fresh.isSymLink());
        QCOMPARE(readFile(file), RecordFile::format(PlayerRecordTable()));
        QCOMPARE(readFile(elsewhere), values(340));
    }

    void damagedRecordTellsBeforeTheFreshOneIsWritten()
    {
        TestProgram program;
        program.state.CurrentPlayer = "Ann";
        const QString file = program.file("AnnCLASSIC.KSF");
        writeFile(file, values(12));
        program.messages.holdOpen = true;

        Run run;
        load(program, run);
        QCOMPARE(run.finished, 0);
        QVERIFY(!QFile::exists(file));
        program.messages.closeLast();
        QCOMPARE(readFile(file), RecordFile::format(PlayerRecordTable()));
    }

    void failedSaveGoesOnOnceWithTheFreshRecord_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("missing") << false;
        QTest::newRow("damaged") << true;
    }
    void failedSaveGoesOnOnceWithTheFreshRecord()
    {
        QFETCH(bool, damaged);
        TestProgram program;
        program.state.CurrentPlayer = "Ann";
        program.state.PlayerRecord = withLeftovers();
        if (damaged) {
            // The damaged file is kept aside; then the folder is gone by the time of the save.
            writeFile(program.file("AnnCLASSIC.KSF"), values(20));
            program.messages.holdOpen = true;
        } else {
            ProgramFolder::setPath(program.file("gone"));
        }

        Run run;
        load(program, run);
        if (damaged) {
            QCOMPARE(run.finished, 0);
            ProgramFolder::setPath(program.file("gone"));
            program.messages.holdOpen = false;
            program.messages.closeLast();
        }
        QCOMPARE(run.finished, 1);
        QCOMPARE(run.outcome, Outcome::Ready);
        QCOMPARE(program.state.PlayerRecord, PlayerRecordTable());
        QCOMPARE(program.messages.shown.last().title, QString("The Record Was Not Saved"));
        if (damaged)
            QCOMPARE(readFile(program.file("AnnCLASSIC.KSF.damaged")), values(20));
    }

    void damagedRecordThatCannotBeKeptIsLeftAlone()
    {
        TestProgram program;
        // The longest name whose record fits a file name leaves no room for ".damaged".
        program.state.CurrentPlayer = QString(244, 'a');
        const QString file = RecordFile::path(program.state.CurrentPlayer);
        writeFile(file, values(30));

        Run run;
        load(program, run);
        QCOMPARE(run.finished, 1);
        QCOMPARE(run.outcome, Outcome::Abandoned);
        QCOMPARE(readFile(file), values(30));
        QCOMPARE(QDir(program.folder()).entryList(QDir::Files).size(), 1);
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QString("The Record Could Not Be Read"));
    }
};

QTEST_GUILESS_MAIN(TestPlayerSelection)
#include "test_player_selection.moc"
