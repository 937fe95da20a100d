// The saves made during play, without waiting for the disk: what they write, and how a failure
// is told without a box after every game.

#include "TestFiles.h"
#include "TestGames.h"
#include "TestSeams.h"

#include "core/HistoryFile.h"
#include "core/RecordFile.h"

#include <QDir>
#include <QFile>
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

private slots:
    void theLatestRecordIsWritten()
    {
        TestProgram program;
        program.state.CurrentPlayer = "Ann";
        for (int credits = 1; credits <= 50; ++credits) {
            program.state.PlayerRecord(1, 33) = credits;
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
        program.state.CurrentPlayer = "Ann";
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
        program.state.CurrentPlayer = "Bob";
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
        program.state.CurrentPlayer = "Ann";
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
        program.state.CurrentPlayer = "Ann";
        QVERIFY(QDir(program.folder()).mkdir("AnnCLASSIC.KSF"));
        program.state.saveRecordSoon(nullptr);
        program.state.waitForSaves();
        QVERIFY(QDir(program.folder()).rmdir("AnnCLASSIC.KSF"));
        QVERIFY(program.state.saveRecord(nullptr));
        QCoreApplication::processEvents();
        QVERIFY(program.messages.shown.isEmpty());
        QCOMPARE(onDisk("Ann"), program.state.PlayerRecord);
    }

    // A settled game reaches the record and the history; the history, read once when first asked
    // for, then follows the games saved.
    void aGameIsSavedToTheRecordAndTheHistory()
    {
        TestProgram program;
        program.state.CurrentPlayer = "Ann";
        writeFile(program.file("AnnHISTORY.KSH"), HistoryFile::header() + HistoryFile::formatLine(sampleGame(1)));
        program.state.PlayerRecord(1, 33) = 2;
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
        program.state.CurrentPlayer = "Ann";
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
    // title and file, and the record is saved all the same.
    void aHistoryFailureIsToldApartFromTheRecord()
    {
        TestProgram program;
        program.state.CurrentPlayer = "Ann";
        QVERIFY(QDir(program.folder()).mkdir("AnnHISTORY.KSH"));
        for (int game = 1; game <= 2; ++game) {
            program.state.PlayerRecord(1, 33) = game;
            program.state.saveGameSoon(nullptr, sampleGame(game));
        }
        QTRY_COMPARE(program.messages.shown.size(), 1);
        program.state.waitForSaves();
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
        program.state.CurrentPlayer = "Ann";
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
};

QTEST_MAIN(TestSaves)
#include "test_saves.moc"
