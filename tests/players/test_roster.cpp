#include "TestFiles.h"
#include "support/TestSeams.h"

#include "players/Roster.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestRoster : public QObject
{
    Q_OBJECT

private:

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("quoted lines, file order")
            << QByteArray("\"Zed\"\r\n\"Ann\"\r\n") << QStringList{"Zed", "Ann"};
        QTest::newRow("quoted keeps its inner blanks and commas")
            << QByteArray("\" Smith, Ann \"\r\n") << QStringList{" Smith, Ann "};
        QTest::newRow("unquoted loses its outer blanks")
            << QByteArray("   Bob Lee  \r\n") << QStringList{"Bob Lee"};
        QTest::newRow("comma-separated")
            << QByteArray("\"Ann\",\"Bob\"\r\nCid , Dee\r\n")
            << QStringList{"Ann", "Bob", "Cid", "Dee"};
        QTest::newRow("empty names")
            << QByteArray("\"\"\r\n\"Ann\"\r\n\r\n,Bob\r\n")
            << QStringList{"", "Ann", "", "", "Bob"};
        QTest::newRow("text after the closing quote is dropped")
            << QByteArray("\"Ann\" junk,\"Bob\"\r\n") << QStringList{"Ann", "Bob"};
        QTest::newRow("LF, CR and no last line end")
            << QByteArray("\"Ann\"\n\"Bob\"\r\"Cid\"") << QStringList{"Ann", "Bob", "Cid"};
        QTest::newRow("unclosed quote ends at its line")
            << QByteArray("\"Ann\r\n\"Bob\"\r\n") << QStringList{"Ann", "Bob"};
        QTest::newRow("blanks after the last line")
            << QByteArray("\"Ann\"\r\n  ") << QStringList{"Ann"};
        QTest::newRow("UTF-8") << QByteArray("\"Zo\xc3\xab\"\r\n") << QStringList{"Zo\u00eb"};
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QCOMPARE(Roster::parse(bytes), names);
    }

    void missingRosterIsEmpty()
    {
        TestProgram program;
        const Roster::ReadResult roster = Roster::LoadRoster();
        QVERIFY(roster.read);
        QVERIFY(roster.names.isEmpty());
    }

    void appendKeepsEarlierLines()
    {
        TestProgram program;
        const QString path = program.file("player.dat");

        QVERIFY(Roster::append("  Ann Lee  ").saved);
        QCOMPARE(readFile(path), QByteArray("\"Ann Lee\"\r\n"));

        // A hand-written last line without its line end is kept and closed.
        writeFile(path, readFile(path) + "Bob, Cid");
        QVERIFY(Roster::append("Dee").saved);
        QVERIFY(Roster::append("   ").saved);
        QVERIFY(Roster::append("Dee").saved);
        QCOMPARE(readFile(path), QByteArray("\"Ann Lee\"\r\nBob, Cid\r\n\"Dee\"\r\n\"\"\r\n\"Dee\"\r\n"));
        QCOMPARE(Roster::LoadRoster().names,
                 (QStringList{"Ann Lee", "Bob", "Cid", "Dee", "", "Dee"}));
        QCOMPARE(QDir(program.folder()).entryList(QDir::Files), QStringList{"player.dat"});
    }

    void failedAppendIsSaidAndChangesNothing()
    {
        TestProgram program;
        // A roster that cannot be read is not replaced by one that lacks its names.
        QVERIFY(QDir(program.folder()).mkdir("player.dat"));
        QVERIFY(!Roster::LoadRoster().read);
        const Roster::AppendResult added = Roster::append("Ann");
        QVERIFY(!added.saved);
        QCOMPARE(added.file, program.file("player.dat"));
        QVERIFY(!added.reason.isEmpty());
        QVERIFY(QFileInfo(program.file("player.dat")).isDir());
    }
};

QTEST_GUILESS_MAIN(TestRoster)
#include "test_roster.moc"
