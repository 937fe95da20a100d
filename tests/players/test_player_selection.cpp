#include "TestFiles.h"
#include "support/TestSeams.h"

#include "system/ProgramFolder.h"
#include "system/SafeFile.h"
#include "players/PlayerSelection.h"
#include "core/HistoryFile.h"
#include "core/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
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

// Every file of folder with its bytes.
QMap<QString, QByteArray> filesOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readFile(QDir(folder).filePath(name)));
    return files;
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
        program.state.session().setPlayer(" Ann ");
        PlayerRecordTable saved;
        saved(1, 33) = 412;
        saved(4, 33) = 400;
        writeFile(program.file("AnnCLASSIC.KSF"), RecordFile::format(saved));

        Run run;
        load(program, run);
        QCOMPARE(run.finished, 1);
        QCOMPARE(run.outcome, Outcome::Ready);
        QCOMPARE(program.state.session().record(), saved);
        QVERIFY(program.messages.shown.isEmpty());
    }

    // While the damaged-record box is up nothing of the damaged file or of the player before is in
    // the record: a save then (a termination signal) writes the fresh record only.
    void whileTheBoxIsUpTheRecordIsAlreadyFresh()
    {
        TestProgram program;
        program.state.session().setPlayer("Bob");
        program.state.session().setRecord(withLeftovers());
        writeFile(program.file("BobCLASSIC.KSF"), "x 1 2 3");
        program.messages.holdOpen = true;

        Run run;
        load(program, run);
        QCOMPARE(run.finished, 0);
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.state.session().record(), PlayerRecordTable());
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
        program.state.session().setPlayer("Ann");
        program.state.session().setRecord(withLeftovers());
        const QString file = program.file("AnnCLASSIC.KSF");
        if (!bytes.isNull())
            writeFile(file, bytes);

        Run run;
        load(program, run);
        QCOMPARE(run.finished, 1);
        QCOMPARE(run.outcome, Outcome::Ready);
        QCOMPARE(program.state.session().record(), PlayerRecordTable());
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
        program.state.session().setPlayer("Ann");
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
        program.state.session().setPlayer("Ann");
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
        program.state.session().setPlayer("Ann");
        program.state.session().setRecord(withLeftovers());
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
        QCOMPARE(program.state.session().record(), PlayerRecordTable());
        QCOMPARE(program.messages.shown.last().title, QString("The Record Was Not Saved"));
        if (damaged)
            QCOMPARE(readFile(program.file("AnnCLASSIC.KSF.damaged")), values(20));
    }

    // An older version named the files of a player from the name without any space at either end,
    // so "Ann" and "Ann" with a no-break space after it shared one record. The player whose own
    // record is missing goes on from the one under that former name (which may be another
    // player's as well, so it stays as it is): the record is saved under the player's own name,
    // and the history comes with it. Also when the former record stayed beside the program when
    // the players moved to the data folder.
    void theRecordUnderTheFormerNameIsTakenOver_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("behind");
        QTest::newRow("a no-break space after") << "Ann\u00a0" << false;
        QTest::newRow("an em space before, a blank after") << "\u2003Ann " << false;
        QTest::newRow("a vertical tab after") << "Ann\v" << false;
        QTest::newRow("left beside the program") << "Ann\u00a0" << true;
    }
    void theRecordUnderTheFormerNameIsTakenOver()
    {
        QFETCH(QString, name);
        QFETCH(bool, behind);
        TestProgram program;
        QTemporaryDir exe;
        if (behind)
            ProgramFolder::setChoice({program.folder(), exe.path(), true, false, {}});
        const QDir formerFolder(behind ? exe.path() : program.folder());
        PlayerRecordTable saved;
        saved(1, 33) = 412;
        saved(4, 33) = 400;
        const QByteArray history = HistoryFile::header() + "a game\n";
        writeFile(formerFolder.filePath("AnnCLASSIC.KSF"), RecordFile::format(saved));
        writeFile(formerFolder.filePath("AnnHISTORY.KSH"), history);
        program.state.session().setPlayer(name);

        Run run;
        load(program, run);
        if (behind)
            ProgramFolder::setPath(program.folder());
        QCOMPARE(run.finished, 1);
        QCOMPARE(run.outcome, Outcome::Ready);
        QCOMPARE(program.state.session().record(), saved);
        QVERIFY(program.messages.shown.isEmpty());
        const QString own = program.file(RecordFile::fileName(name));
        QVERIFY(own != program.file("AnnCLASSIC.KSF"));
        QCOMPARE(readFile(own), RecordFile::format(saved));
        QCOMPARE(readFile(program.file(HistoryFile::fileName(name))), history);
        QCOMPARE(readFile(formerFolder.filePath("AnnCLASSIC.KSF")), RecordFile::format(saved));
        QCOMPARE(readFile(formerFolder.filePath("AnnHISTORY.KSH")), history);
    }

    // A history that cannot be copied (a full disk) is said, stays where it is, and keeps nobody
    // from the record.
    void aFormerHistoryThatCannotComeAlongIsSaid()
    {
        TestProgram program;
        QTemporaryDir exe;
        ProgramFolder::setChoice({program.folder(), exe.path(), true, false, {}});
        PlayerRecordTable saved;
        saved(1, 33) = 412;
        const QByteArray history = HistoryFile::header() + QByteArray(8000, 'x') + "\n";
        writeFile(QDir(exe.path()).filePath("AnnCLASSIC.KSF"), RecordFile::format(saved));
        writeFile(QDir(exe.path()).filePath("AnnHISTORY.KSH"), history);
        program.state.session().setPlayer("Ann\u00a0");

        Run run;
        {
            DiskFullAfter full(4000);
            load(program, run);
        }
        ProgramFolder::setPath(program.folder());
        QCOMPARE(run.outcome, Outcome::Ready);
        QCOMPARE(program.state.session().record(), saved);
        QCOMPARE(readFile(RecordFile::path(program.state.session().player())), RecordFile::format(saved));
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QString("The Game History Could Not Be Brought Along"));
        QVERIFY(program.messages.shown[0].text.startsWith("The game history of Ann\\u00a0 in "));
        QCOMPARE(readFile(QDir(exe.path()).filePath("AnnHISTORY.KSH")), history);
        QVERIFY(!QFileInfo::exists(HistoryFile::path(program.state.session().player())));
    }

    // The former name's record is looked for only where the player's own is missing, only when
    // it is whole, and never in the file of no one's name.
    void theFormerNameIsOnlyAFallback_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("former");
        QTest::addColumn<QByteArray>("formerBytes");
        QTest::addColumn<QByteArray>("ownBytes");  // null: no record of its own
        QTest::addColumn<qint64>("credits");
        PlayerRecordTable rich;
        rich(1, 33) = 412;
        PlayerRecordTable poor;
        poor(1, 33) = 8;
        QTest::newRow("a record of its own")
            << "Ann\u00a0"
            << "AnnCLASSIC.KSF" << RecordFile::format(rich) << RecordFile::format(poor) << qint64(8);
        QTest::newRow("a damaged former record") << "Ann\u00a0"
                                                 << "AnnCLASSIC.KSF" << values(200) << QByteArray() << qint64(0);
        QTest::newRow("spaces alone") << "\u00a0"
                                      << "CLASSIC.KSF" << RecordFile::format(rich) << QByteArray() << qint64(0);
    }
    void theFormerNameIsOnlyAFallback()
    {
        QFETCH(QString, name);
        QFETCH(QString, former);
        QFETCH(QByteArray, formerBytes);
        QFETCH(QByteArray, ownBytes);
        QFETCH(qint64, credits);
        TestProgram program;
        writeFile(program.file(former), formerBytes);
        if (!ownBytes.isNull())
            writeFile(RecordFile::path(name), ownBytes);
        program.state.session().setPlayer(name);

        Run run;
        load(program, run);
        QCOMPARE(run.outcome, Outcome::Ready);
        QCOMPARE(program.state.session().record().credits(), credits);
        QVERIFY(program.messages.shown.isEmpty());
        QCOMPARE(readFile(program.file(former)), formerBytes);
    }

    // A box names the player as the list shows the name, a space of another kind included.
    void aBoxNamesThePlayerAsTheListShowsIt()
    {
        TestProgram program;
        program.state.session().setPlayer("Ann\u00a0");
        writeFile(RecordFile::path(program.state.session().player()), values(20));

        Run run;
        load(program, run);
        QCOMPARE(program.messages.shown.size(), 1);
        QVERIFY(program.messages.shown[0].text.startsWith("The record of Ann\\u00a0 could not be read ("));
    }

    void damagedRecordThatCannotBeKeptIsLeftAlone()
    {
        TestProgram program;
        // The longest name whose record fits a file name leaves no room for ".damaged".
        program.state.session().setPlayer(QString(244, 'a'));
        const QString file = RecordFile::path(program.state.session().player());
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

    // A sitting in memory reads the records where they are and writes none: not the fresh one,
    // not a copy of one left beside the program or of a former name's history, not a damaged
    // record kept aside (that player is not chosen). A player chosen again finds the record as
    // the sitting last saved it.
    void aSittingInMemoryReadsTheRecordsAndWritesNone_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<qint64>("credits");
        QTest::newRow("its own record") << "own"
                                        << "Ann" << Outcome::Ready << qint64(412);
        QTest::newRow("left beside the program") << "behind"
                                                 << "Ann" << Outcome::Ready << qint64(412);
        QTest::newRow("under the former name") << "own"
                                               << "Ann\u00a0" << Outcome::Ready << qint64(412);
        QTest::newRow("a damaged record") << "damaged"
                                          << "Ann" << Outcome::Abandoned << qint64(0);
        QTest::newRow("no record yet") << "none"
                                       << "Ann" << Outcome::Ready << qint64(0);
    }
    void aSittingInMemoryReadsTheRecordsAndWritesNone()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(Outcome, outcome);
        QFETCH(qint64, credits);
        TestProgram program;
        QTemporaryDir exe;
        ProgramFolder::setChoice({program.folder(), exe.path(), true, false, {}});
        PlayerRecordTable saved;
        saved(1, 33) = 412;
        if (where == QLatin1String("own") || where == QLatin1String("behind")) {
            const QDir folder(where == QLatin1String("own") ? program.folder() : exe.path());
            writeFile(folder.filePath("AnnCLASSIC.KSF"), RecordFile::format(saved));
            writeFile(folder.filePath("AnnHISTORY.KSH"), HistoryFile::header() + "a game\n");
        } else if (where == QLatin1String("damaged")) {
            writeFile(program.file("AnnCLASSIC.KSF"), "1 2 3");
        }
        const QMap<QString, QByteArray> players = filesOf(program.folder());
        const QMap<QString, QByteArray> beside = filesOf(exe.path());
        SafeFile::setInMemory(true);
        program.state.session().setPlayer(name);

        Run run;
        load(program, run);
        QCOMPARE(run.finished, 1);
        QCOMPARE(run.outcome, outcome);
        QCOMPARE(program.state.session().record().credits(), credits);
        if (outcome == Outcome::Abandoned)
            QCOMPARE(program.messages.shown.last().title, QStringLiteral("The Record Could Not Be Read"));
        else
            QVERIFY(program.messages.shown.isEmpty());

        if (outcome == Outcome::Ready) {
            // Played on, saved in the sitting, another player chosen, then this one again.
            program.state.session().setCredits(program.state.session().credits() + 80);
            program.state.saveRecordSoon(nullptr);
            program.state.session().setPlayer(QStringLiteral("Bob"));
            load(program, run);
            QCOMPARE(program.state.session().record().credits(), 0);
            program.state.session().setPlayer(name);
            load(program, run);
            QCOMPARE(program.state.session().record().credits(), credits + 80);
        }
        program.state.waitForSaves();
        QCOMPARE(filesOf(program.folder()), players);
        QCOMPARE(filesOf(exe.path()), beside);
        ProgramFolder::setChoice({});
    }
};

QTEST_GUILESS_MAIN(TestPlayerSelection)
#include "test_player_selection.moc"
