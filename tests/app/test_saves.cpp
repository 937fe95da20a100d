// The saves made during play, without waiting for the disk: what they write, and how a failure
// is told without a box after every game.

#include "TestFiles.h"
#include "TestGames.h"
#include "TestSeams.h"

#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "system/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QTest>

class TestSaves : public QObject
{
    Q_OBJECT

    static PlayerRecordTable onDisk(const QString& player)
    {
        PlayerRecordTable record;
        if (loadRecord(record, player).status != LoadStatus::Loaded)
            QTest::qFail("no whole record on the disk", __FILE__, __LINE__);
        return record;
    }

    // A game settled with credits after it, as the round saves it.
    static void play(ProgramState& state, qint64 credits)
    {
        state.session().setCell(1, 33, credits);
        state.saveGameSoon(nullptr, sampleGame(credits));
    }

    static QStringList titles(const FakeMessageBoxes& messages)
    {
        QStringList shown;
        for (const FakeMessageBoxes::Shown& box : messages.shown)
            shown.append(box.title);
        return shown;
    }

private slots:
    void theLatestRecordIsWritten()
    {
        TestProgram program;
        program.state.session().setPlayer("Ann");
        for (int credits = 1; credits <= 50; ++credits) {
            program.state.session().setCell(1, 33, credits);
            program.state.saveRecordSoon(nullptr);
        }
        program.state.waitForSaves();
        QCOMPARE(onDisk("Ann").credits(), 50);
        QCOMPARE(QDir(program.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"AnnCLASSIC.KSF"});
    }

    void nothingIsSavedBeforeAPlayerIsChosen()
    {
        TestProgram program;
        program.state.saveRecordSoon(nullptr);
        program.state.waitForSaves();
        QVERIFY(QDir(program.folder()).isEmpty());
    }

    // Told once while saves keep failing, again after one has succeeded.
    void aFailureIsToldOnceUntilASaveSucceeds()
    {
        TestProgram program;
        program.state.session().setPlayer("Ann");
        QVERIFY(QDir(program.folder()).mkdir("AnnCLASSIC.KSF"));
        program.state.saveRecordSoon(nullptr);
        QTRY_COMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QString("The Record Was Not Saved"));
        QVERIFY(program.messages.shown[0].text.contains("AnnCLASSIC.KSF"));
        program.state.saveRecordSoon(nullptr);
        program.state.waitForSaves();
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QCOMPARE(program.messages.shown.size(), 1);

        QVERIFY(QDir(program.folder()).rmdir("AnnCLASSIC.KSF"));
        program.state.saveRecordSoon(nullptr);
        program.state.waitForSaves();
        QCoreApplication::processEvents();
        QVERIFY(QDir(program.folder()).mkdir("BobCLASSIC.KSF"));
        program.state.session().setPlayer("Bob");
        program.state.saveRecordSoon(nullptr);
        QTRY_COMPARE(program.messages.shown.size(), 2);
    }

    // The box of a failed save goes by itself once a save succeeds again, whichever save that is.
    void aFailureBoxGoesWhenSavesWorkAgain_data()
    {
        QTest::addColumn<bool>("onTheWayOut");
        QTest::newRow("the next game's save") << false;
        QTest::newRow("a save on the way out") << true;
    }
    void aFailureBoxGoesWhenSavesWorkAgain()
    {
        QFETCH(bool, onTheWayOut);
        TestProgram program;
        program.messages.holdOpen = true;
        program.state.session().setPlayer("Ann");
        QVERIFY(QDir(program.folder()).mkdir("AnnCLASSIC.KSF"));
        program.state.saveRecordSoon(nullptr);
        QTRY_COMPARE(program.messages.shown.size(), 1);
        QVERIFY(!program.messages.shown[0].withdrawn);
        program.state.saveRecordSoon(nullptr);  // fails too: the box stays
        program.state.waitForSaves();
        QCoreApplication::processEvents();
        QVERIFY(!program.messages.shown[0].withdrawn);

        QVERIFY(QDir(program.folder()).rmdir("AnnCLASSIC.KSF"));
        if (onTheWayOut) {
            QVERIFY(program.state.saveRecord(nullptr));
        } else {
            program.state.saveRecordSoon(nullptr);
            program.state.waitForSaves();
        }
        QTRY_VERIFY(program.messages.shown[0].withdrawn);
        QCOMPARE(program.messages.shown.size(), 1);
    }

    // A failure that a later save on the way out has made old news is not told after it.
    void aSaveThatWaitsTellsOnlyItsOwnOutcome()
    {
        TestProgram program;
        program.state.session().setPlayer("Ann");
        QVERIFY(QDir(program.folder()).mkdir("AnnCLASSIC.KSF"));
        program.state.saveRecordSoon(nullptr);
        program.state.waitForSaves();
        QVERIFY(QDir(program.folder()).rmdir("AnnCLASSIC.KSF"));
        QVERIFY(program.state.saveRecord(nullptr));
        QCoreApplication::processEvents();
        QVERIFY(program.messages.shown.isEmpty());
        QCOMPARE(onDisk("Ann"), program.state.session().record());
    }

    // A settled game reaches the record and the history; the history, read once when first asked
    // for, then follows the games saved.
    void aGameIsSavedToTheRecordAndTheHistory()
    {
        TestProgram program;
        program.state.session().setPlayer("Ann");
        writeFile(program.file("AnnHISTORY.KSH"), HistoryFile::header() + HistoryFile::formatLine(sampleGame(1)));
        program.state.session().setCell(1, 33, 2);
        program.state.saveGameSoon(nullptr, sampleGame(2));
        QCOMPARE(program.state.history(nullptr), (QList<PlayedGame>{sampleGame(1), sampleGame(2)}));
        QCOMPARE(onDisk("Ann").credits(), 2);

        // From now on the games saved join the history in memory too, the file not read again.
        QFile::remove(program.file("AnnHISTORY.KSH"));
        program.state.saveGameSoon(nullptr, sampleGame(3));
        QCOMPARE(program.state.history(nullptr), (QList<PlayedGame>{sampleGame(1), sampleGame(2), sampleGame(3)}));
        program.state.waitForSaves();
        QCOMPARE(loadHistory("Ann").games, QList<PlayedGame>{sampleGame(3)});
        QVERIFY(program.messages.shown.isEmpty());
    }

    // The history in memory is cut back as the file is: 1,250 games are kept whole, at 1,251 the
    // newest 1,000 stay; from there it grows again game by game.
    void theHistoryInMemoryIsCutBackAsTheFileIs_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<QList<qint64>>("afterOne");
        QTest::addColumn<QList<qint64>>("afterTwo");
        QTest::newRow("1,250 games are kept whole") << 1249 << range(1, 1250) << range(252, 1251);
        QTest::newRow("1,251 games are cut back") << 1250 << range(252, 1251) << range(252, 1252);
    }
    void theHistoryInMemoryIsCutBackAsTheFileIs()
    {
        QFETCH(int, held);
        QFETCH(QList<qint64>, afterOne);
        QFETCH(QList<qint64>, afterTwo);
        TestProgram program;
        program.state.session().setPlayer("Ann");
        QByteArray history = HistoryFile::header();
        for (int game = 1; game <= held; ++game)
            history += HistoryFile::formatLine(sampleGame(game));
        writeFile(program.file("AnnHISTORY.KSH"), history);
        QCOMPARE(program.state.history(nullptr).size(), held);
        for (const QList<qint64>& kept : {afterOne, afterTwo}) {
            program.state.saveGameSoon(nullptr, sampleGame(kept.last()));
            QCOMPARE(creditsOf(program.state.history(nullptr)), kept);
            program.state.waitForSaves();
            QCOMPARE(creditsOf(loadHistory("Ann").games), kept);
        }
        QCoreApplication::processEvents();
        QVERIFY(program.messages.shown.isEmpty());
    }

    // The history's saves fail apart from the record's: each failure is told once, with its own
    // title and file, and the record is saved all the same. The disk is full for a file as long
    // as the history, not for one as short as the record.
    void aHistoryFailureIsToldApartFromTheRecord()
    {
        TestProgram program;
        program.state.session().setPlayer("Ann");
        QByteArray history = HistoryFile::header();
        for (int game = 1; history.size() <= RecordFile::format(program.state.session().record()).size(); ++game)
            history += HistoryFile::formatLine(sampleGame(game));
        writeFile(program.file("AnnHISTORY.KSH"), history);
        {
            DiskFullAfter full(history.size() + 1);
            for (int game = 1; game <= 2; ++game) {
                program.state.session().setCell(1, 33, game);
                program.state.saveGameSoon(nullptr, sampleGame(game));
            }
            program.state.waitForSaves();
        }
        QCoreApplication::processEvents();
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QString("The History Was Not Saved"));
        QVERIFY(program.messages.shown[0].text.contains("AnnHISTORY.KSH"));
        QCOMPARE(onDisk("Ann").credits(), 2);

        // The record failing now is news of its own.
        QVERIFY(QFile::remove(program.file("AnnCLASSIC.KSF")));
        QVERIFY(QDir(program.folder()).mkdir("AnnCLASSIC.KSF"));
        program.state.saveGameSoon(nullptr, sampleGame(3));
        QTRY_COMPARE(program.messages.shown.size(), 2);
        QCOMPARE(program.messages.shown[1].title, QString("The Record Was Not Saved"));
    }

    // A history that cannot be read is told once, over the screen that asked, when it is first
    // read; it is kept aside, and the history starts again with the next game.
    void aDamagedHistoryIsToldOnceWhenFirstRead()
    {
        TestProgram program;
        program.state.session().setPlayer("Ann");
        writeFile(program.file("AnnHISTORY.KSH"), "Ann's diary\n");
        QWidget screen;
        QVERIFY(program.state.history(&screen).isEmpty());
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QString("A Damaged History Was Kept"));
        QCOMPARE(program.messages.shown[0].owner, static_cast<const QWidget*>(&screen));
        const QString kept = QDir::toNativeSeparators(program.file("AnnHISTORY.KSH.damaged"));
        QVERIFY2(program.messages.shown[0].text.contains(kept), qPrintable(program.messages.shown[0].text));
        QCOMPARE(readFile(program.file("AnnHISTORY.KSH.damaged")), QByteArray("Ann's diary\n"));

        program.state.saveGameSoon(nullptr, sampleGame(1));
        QCOMPARE(program.state.history(&screen), QList<PlayedGame>{sampleGame(1)});
        program.state.waitForSaves();
        QCoreApplication::processEvents();
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(loadHistory("Ann").games, QList<PlayedGame>{sampleGame(1)});
    }

    // What stands where the history should be and is no history is kept aside by the first game
    // that meets it, told in one box, and the games go to a new history from then on, none lost,
    // also when the history is read afterwards. A link is moved itself: nothing is written or
    // made where it points.
    void aHistoryThatIsNoHistoryIsKeptAsideByTheFirstGame_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("keptAs");
        QTest::newRow("a link") << "link"
                                << "AnnHISTORY.KSH.damaged";
        QTest::newRow("a dangling link") << "dangling"
                                         << "AnnHISTORY.KSH.damaged";
        QTest::newRow("a link to the zero device") << "zero"
                                                   << "AnnHISTORY.KSH.damaged";
        QTest::newRow("a FIFO") << "fifo"
                                << "AnnHISTORY.KSH.damaged";
        QTest::newRow("a folder") << "directory"
                                  << "AnnHISTORY.KSH.damaged";
        QTest::newRow("another first line") << "format"
                                            << "AnnHISTORY.KSH.damaged";
        QTest::newRow("another first line, a copy kept before") << "format, kept before"
                                                                << "AnnHISTORY.KSH.damaged.1";
    }
    void aHistoryThatIsNoHistoryIsKeptAsideByTheFirstGame()
    {
        QFETCH(QString, kind);
        QFETCH(QString, keptAs);
        TestProgram program;
        QTemporaryDir outside;
        program.state.session().setPlayer("Ann");
        const QString file = program.file("AnnHISTORY.KSH");
        const QString target = QDir(outside.path()).filePath("elsewhere");
        const QByteArray notTheGames = HistoryFile::header() + HistoryFile::formatLine(sampleGame(99));
        writeFile(target, notTheGames);
        if (kind.startsWith("format")) {
            writeFile(file, "Ann's diary\n");
            if (kind.endsWith("kept before"))
                writeFile(file + ".damaged", "an older copy");
        } else {
            putInPlace(kind, file, target);
        }
        const QString linkTarget = QFileInfo(file).symLinkTarget();

        for (int game = 1; game <= 3; ++game)
            play(program.state, game);
        program.state.waitForSaves();
        QCoreApplication::processEvents();
        QCOMPARE(titles(program.messages), QStringList{"A Damaged History Was Kept"});
        QVERIFY2(program.messages.shown[0].text.contains(QDir::toNativeSeparators(program.file(keptAs))),
                 qPrintable(program.messages.shown[0].text));
        QCOMPARE(creditsOf(loadHistory("Ann").games), (QList<qint64>{1, 2, 3}));
        QCOMPARE(creditsOf(program.state.history(nullptr)), (QList<qint64>{1, 2, 3}));
        QCOMPARE(onDisk("Ann").credits(), 3);

        // What was there is kept as it was: a link still points where it did, and nothing was
        // written there or made in its place.
        const QString kept = program.file(keptAs);
        QVERIFY(SafeFile::exists(kept));
        QCOMPARE(QFileInfo(kept).symLinkTarget(), linkTarget);
        QCOMPARE(readFile(target), notTheGames);
        QVERIFY(!SafeFile::exists(file + ".gone"));
        if (kind.startsWith("format"))
            QCOMPARE(readFile(kept), QByteArray("Ann's diary\n"));
        QCoreApplication::processEvents();
        QCOMPARE(program.messages.shown.size(), 1);
    }

    // A history that is no history and cannot be kept aside either (every name for a kept copy is
    // taken) is left as it is and told once, whether a game or the reading of the history meets
    // it first; the record is saved all the same.
    void aHistoryThatCannotBeKeptAsideIsToldOnce_data()
    {
        QTest::addColumn<bool>("readFirst");
        QTest::addColumn<QString>("title");
        QTest::newRow("a game first") << false << "The History Was Not Saved";
        QTest::newRow("the history read first") << true << "The History Could Not Be Read";
    }
    void aHistoryThatCannotBeKeptAsideIsToldOnce()
    {
        QFETCH(bool, readFirst);
        QFETCH(QString, title);
        TestProgram program;
        program.state.session().setPlayer("Ann");
        const QString file = program.file("AnnHISTORY.KSH");
        writeFile(file, "Ann's diary\n");
        writeFile(file + ".damaged", "kept");
        for (int n = 1; n <= SafeFile::MaxKeptCopies; ++n)
            writeFile(file + ".damaged." + QString::number(n), "kept");
        if (readFirst)
            QVERIFY(program.state.history(nullptr).isEmpty());
        for (int game = 1; game <= 2; ++game)
            play(program.state, game);
        program.state.waitForSaves();
        QCoreApplication::processEvents();
        if (!readFirst)
            program.state.history(nullptr);  // meets the file again
        QCoreApplication::processEvents();
        QCOMPARE(titles(program.messages), QStringList{title});
        QVERIFY2(program.messages.shown[0].text.contains("it could not be kept aside"),
                 qPrintable(program.messages.shown[0].text));
        QCOMPARE(readFile(file), QByteArray("Ann's diary\n"));
        QCOMPARE(onDisk("Ann").credits(), 2);
    }

    // A full disk where the record's save fails but the history's lines would still fit: the
    // games the record lacks are held back from the history, which is never ahead of the
    // record. They join it as soon as a save of the record succeeds, since that record holds
    // their credits; given up with the record, they never do.
    void theHistoryIsNeverAheadOfTheRecord_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QList<qint64>>("history");
        QTest::addColumn<qint64>("credits");
        QTest::newRow("the next game's save") << "game" << QList<qint64>{1, 2, 3, 4} << qint64(4);
        QTest::newRow("a loan's save") << "loan" << QList<qint64>{1, 2, 3} << qint64(83);
        QTest::newRow("the save on leaving the game") << "exit" << QList<qint64>{1, 2, 3} << qint64(3);
        QTest::newRow("another player chosen without the save") << "given up" << QList<qint64>{1, 5} << qint64(5);
    }
    void theHistoryIsNeverAheadOfTheRecord()
    {
        QFETCH(QString, then);
        QFETCH(QList<qint64>, history);
        QFETCH(qint64, credits);
        TestProgram program;
        ProgramState& state = program.state;
        state.session().setPlayer("Ann");
        play(state, 1);
        state.waitForSaves();
        {
            // The record no longer fits; the history with the lines of these two games would.
            DiskFullAfter full(RecordFile::format(state.session().record()).size() - 1);
            QVERIFY(HistoryFile::header().size() + 3 * HistoryFile::formatLine(sampleGame(3)).size()
                    < RecordFile::format(state.session().record()).size() - 1);
            play(state, 2);
            play(state, 3);
            state.waitForSaves();
            // As a start after a crash now would find them.
            QCOMPARE(onDisk("Ann").credits(), 1);
            QCOMPARE(creditsOf(loadHistory("Ann").games), QList<qint64>{1});
            // The sitting's own games are those of the record in memory.
            QCOMPARE(creditsOf(state.history(nullptr)), (QList<qint64>{1, 2, 3}));
            if (then == "given up") {
                bool went = false;
                state.saveRecordBeforeChangingPlayer(
                    nullptr, [&went] { went = true; }, [] {});
                QVERIFY(went);
            }
        }
        QCoreApplication::processEvents();
        QCOMPARE(titles(program.messages).value(0), QString("The Record Was Not Saved"));
        QVERIFY(!titles(program.messages).contains("The History Was Not Saved"));

        if (then == "game") {
            play(state, 4);
        } else if (then == "loan") {
            state.session().setCell(1, 33, 83);
            state.saveRecordSoon(nullptr);
        } else if (then == "exit") {
            QVERIFY(state.saveRecord(nullptr));
        } else {
            // The record chosen again is the one on the disk.
            QCOMPARE(state.session().readRecordFile().status, LoadStatus::Loaded);
            play(state, 5);
        }
        state.waitForSaves();
        QCOMPARE(onDisk("Ann").credits(), credits);
        QCOMPARE(creditsOf(loadHistory("Ann").games), history);
        QCoreApplication::processEvents();
        QVERIFY(!titles(program.messages).contains("The History Was Not Saved"));
    }
};

QTEST_MAIN(TestSaves)
#include "test_saves.moc"
