// The saves made during play, without waiting for the disk: what they write, and how a failure
// is told without a box after every game.

#include "TestFiles.h"
#include "TestSeams.h"

#include "core/RecordFile.h"

#include <QDir>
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
};

QTEST_MAIN(TestSaves)
#include "test_saves.moc"
