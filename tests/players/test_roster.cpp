#include "TestFiles.h"
#include "support/TestSeams.h"

#include "players/Roster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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

    // A full disk: the append fails, says why, and the players before it stay byte for byte.
    void failedAppendIsSaidAndChangesNothing()
    {
        TestProgram program;
        const QByteArray before = "\"Ann\"\r\n\"Bob\"\r\n";
        writeFile(program.file("player.dat"), before);
        Roster::AppendResult added{};
        {
            DiskFullAfter full(before.size() + 2);
            added = Roster::append("Cid");
        }
        QVERIFY(!added.saved);
        QCOMPARE(added.file, program.file("player.dat"));
        QVERIFY(!added.reason.isEmpty());
        QCOMPARE(readFile(program.file("player.dat")), before);
        QCOMPARE(QDir(program.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"player.dat"});
    }

    // A roster that is no file of names is put aside, its target untouched, and the list is empty.
    void aLinkOrSpecialRosterIsKeptAside_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link") << "link";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("directory") << "directory";
        QTest::newRow("far too large") << "large";
    }
    void aLinkOrSpecialRosterIsKeptAside()
    {
        QFETCH(QString, kind);
        TestProgram program;
        QTemporaryDir outside;
        const QString path = program.file("player.dat");
        const QString target = QDir(outside.path()).filePath("elsewhere");
        writeFile(target, "\"Zed\"\r\n");
        if (kind == "large")
            writeFile(path, QByteArray(Roster::MaxBytes + 1, 'x'));
        else
            putInPlace(kind, path, target);

        const Roster::ReadResult roster = Roster::LoadRoster();
        QVERIFY(!roster.read);
        QVERIFY(roster.names.isEmpty());
        QCOMPARE(roster.keptAs, path + ".damaged");
        QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
        QCOMPARE(readFile(target), QByteArray("\"Zed\"\r\n"));

        // The players can be added again.
        QVERIFY(Roster::append("Ann").saved);
        QCOMPARE(Roster::LoadRoster().names, QStringList{"Ann"});
    }

    void anUnreadableRosterIsLeftAsItIs()
    {
        TestProgram program;
        writeFile(program.file("player.dat"), "\"Ann\"\r\n");
        QFile::setPermissions(program.file("player.dat"), QFileDevice::Permissions());
        if (QFile(program.file("player.dat")).open(QIODevice::ReadOnly))
            QSKIP("this user reads files whatever their permissions");
        const Roster::ReadResult roster = Roster::LoadRoster();
        QVERIFY(!roster.read);
        QVERIFY(roster.keptAs.isEmpty());
        QVERIFY(QFileInfo::exists(program.file("player.dat")));
        QVERIFY(!Roster::append("Bob").saved);
    }
};

QTEST_GUILESS_MAIN(TestRoster)
#include "test_roster.moc"
