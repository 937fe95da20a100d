#include "TestFiles.h"
#include "support/TestFolder.h"

#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "players/PlayerNames.h"
#include "players/Roster.h"
#include "system/NameBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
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
        QTest::newRow("quoted lines, file order") << QByteArray("\"Zed\"\r\n\"Ann\"\r\n") << QStringList{"Zed", "Ann"};
        QTest::newRow("quoted keeps its inner blanks and commas")
            << QByteArray("\" Smith, Ann \"\r\n") << QStringList{" Smith, Ann "};
        QTest::newRow("unquoted loses its outer blanks") << QByteArray("   Bob Lee  \r\n") << QStringList{"Bob Lee"};
        QTest::newRow("comma-separated") << QByteArray("\"Ann\",\"Bob\"\r\nCid , Dee\r\n")
                                         << QStringList{"Ann", "Bob", "Cid", "Dee"};
        QTest::newRow("empty names") << QByteArray("\"\"\r\n\"Ann\"\r\n\r\n,Bob\r\n")
                                     << QStringList{"", "Ann", "", "", "Bob"};
        QTest::newRow("text after the closing quote is dropped")
            << QByteArray("\"Ann\" junk,\"Bob\"\r\n") << QStringList{"Ann", "Bob"};
        QTest::newRow("LF, CR and no last line end")
            << QByteArray("\"Ann\"\n\"Bob\"\r\"Cid\"") << QStringList{"Ann", "Bob", "Cid"};
        QTest::newRow("unclosed quote ends at its line")
            << QByteArray("\"Ann\r\n\"Bob\"\r\n") << QStringList{"Ann", "Bob"};
        QTest::newRow("blanks after the last line") << QByteArray("\"Ann\"\r\n  ") << QStringList{"Ann"};
        QTest::newRow("UTF-8") << QByteArray("\"Zo\xc3\xab\"\r\n") << QStringList{"Zo\u00eb"};
        QTest::newRow("a byte-order mark before the first name")
            << QByteArray("\xef\xbb\xbf\"Ann\"\r\n\"Bob\"\r\n") << QStringList{"Ann", "Bob"};
    }
    void parse()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QCOMPARE(Roster::parse(bytes), names);
    }

    // A name is its roster bytes: its record file is named from the very same bytes, whatever
    // the code page; the screen shows the bytes that are no UTF-8 in Windows-1252, and what would
    // not show (a byte Windows-1252 leaves undefined, a space other than the blank, a control or
    // format character) as its code.
    void aNameIsItsRosterBytes_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("recordFile");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Latin-1 Jos\u00e9") << QByteArray("\"Jos\xe9\"\r\n")
                                           << QByteArray("Jos\xe9"
                                                         "CLASSIC.KSF")
                                           << QStringLiteral("Jos\u00e9");
        QTest::newRow("Latin-1 Jos\u00e8") << QByteArray("\"Jos\xe8\"\r\n")
                                           << QByteArray("Jos\xe8"
                                                         "CLASSIC.KSF")
                                           << QStringLiteral("Jos\u00e8");
        QTest::newRow("UTF-8 Jos\u00e9") << QByteArray("\"Jos\xc3\xa9\"\r\n")
                                         << QByteArray("Jos\xc3\xa9"
                                                       "CLASSIC.KSF")
                                         << QStringLiteral("Jos\u00e9");
        QTest::newRow("Windows-1252 euro")
            << QByteArray("\x80uro\r\n") << QByteArray("\x80uroCLASSIC.KSF") << QStringLiteral("\u20acuro");
        QTest::newRow("a broken UTF-8 sequence") << QByteArray("\"Zo\xc3\"\r\n")
                                                 << QByteArray("Zo\xc3"
                                                               "CLASSIC.KSF")
                                                 << QStringLiteral("Zo\u00c3");
        QTest::newRow("a character beyond the first 65,536") << QByteArray("\"A\xf0\x90\x82\x80\"\r\n")
                                                             << QByteArray("A\xf0\x90\x82\x80"
                                                                           "CLASSIC.KSF")
                                                             << QStringLiteral("A\U00010080");
        QTest::newRow("a byte-order mark within a name") << QByteArray("\"A\xef\xbb\xbf"
                                                                       "B\"\r\n")
                                                         << QByteArray("A\xef\xbb\xbf"
                                                                       "BCLASSIC.KSF")
                                                         << QStringLiteral("A\\ufeffB");
        QTest::newRow("an encoded surrogate is no UTF-8") << QByteArray("\"A\xed\xb3\xa9\"\r\n")
                                                          << QByteArray("A\xed\xb3\xa9"
                                                                        "CLASSIC.KSF")
                                                          << QStringLiteral("A\u00ed\u00b3\u00a9");
        QTest::newRow("the five bytes Windows-1252 leaves undefined") << QByteArray("\"A\x81\x8d\x8f\x90\x9d\"\r\n")
                                                                      << QByteArray("A\x81\x8d\x8f\x90\x9d"
                                                                                    "CLASSIC.KSF")
                                                                      << QStringLiteral("A\\x81\\x8d\\x8f\\x90\\x9d");
        QTest::newRow("a Latin-1 no-break space and soft hyphen") << QByteArray("\"A\xa0\xad\"\r\n")
                                                                  << QByteArray("A\xa0\xad"
                                                                                "CLASSIC.KSF")
                                                                  << QStringLiteral("A\\xa0\\xad");
        QTest::newRow("a no-break space after") << QByteArray("\"Ann\xc2\xa0\"\r\n")
                                                << QByteArray("Ann\xc2\xa0"
                                                              "CLASSIC.KSF")
                                                << QStringLiteral("Ann\\u00a0");
        QTest::newRow("an em space after") << QByteArray("\"Ann\xe2\x80\x83\"\r\n")
                                           << QByteArray("Ann\xe2\x80\x83"
                                                         "CLASSIC.KSF")
                                           << QStringLiteral("Ann\\u2003");
        QTest::newRow("an ideographic space before") << QByteArray("\"\xe3\x80\x80"
                                                                   "Ann\"\r\n")
                                                     << QByteArray("\xe3\x80\x80"
                                                                   "AnnCLASSIC.KSF")
                                                     << QStringLiteral("\\u3000Ann");
        QTest::newRow("a zero-width space within") << QByteArray("\"An\xe2\x80\x8bn\"\r\n")
                                                   << QByteArray("An\xe2\x80\x8bn"
                                                                 "CLASSIC.KSF")
                                                   << QStringLiteral("An\\u200bn");
        // Written out, a backslash is told from the code of a byte.
        QTest::newRow("a backslash") << QByteArray("\"A\\x81\"\r\n") << QByteArray("A\\x81CLASSIC.KSF")
                                     << QStringLiteral("A\\\\x81");
        // A character written in more bytes than it takes is no UTF-8: "C1 A9" would be an "i",
        // "E0 80 AF" a slash.
        QTest::newRow("an overlong i in two bytes") << QByteArray("\"A\xc1\xa9\"\r\n")
                                                    << QByteArray("A\xc1\xa9"
                                                                  "CLASSIC.KSF")
                                                    << QStringLiteral("A\u00c1\u00a9");
        QTest::newRow("an overlong NUL in two bytes") << QByteArray("\"A\xc0\x80\"\r\n")
                                                      << QByteArray("A\xc0\x80"
                                                                    "CLASSIC.KSF")
                                                      << QStringLiteral("A\u00c0\u20ac");
        QTest::newRow("an overlong slash in three bytes") << QByteArray("\"A\xe0\x80\xaf\"\r\n")
                                                          << QByteArray("A\xe0\x80\xaf"
                                                                        "CLASSIC.KSF")
                                                          << QStringLiteral("A\u00e0\u20ac\u00af");
        QTest::newRow("an overlong character in four bytes") << QByteArray("\"A\xf0\x8f\xbf\xbf\"\r\n")
                                                             << QByteArray("A\xf0\x8f\xbf\xbf"
                                                                           "CLASSIC.KSF")
                                                             << QStringLiteral("A\u00f0\\x8f\u00bf\u00bf");
        QTest::newRow("past the last code point of Unicode") << QByteArray("\"A\xf4\x90\x80\x80\"\r\n")
                                                             << QByteArray("A\xf4\x90\x80\x80"
                                                                           "CLASSIC.KSF")
                                                             << QStringLiteral("A\u00f4\\x90\u20ac\u20ac");
        // The least character of each length, the last before the surrogates and the last of all
        // are UTF-8.
        QTest::newRow("the least in two bytes") << QByteArray("\"A\xc2\x80\"\r\n")
                                                << QByteArray("A\xc2\x80"
                                                              "CLASSIC.KSF")
                                                << QStringLiteral("A\\u0080");
        QTest::newRow("the least in three bytes") << QByteArray("\"A\xe0\xa0\x80\"\r\n")
                                                  << QByteArray("A\xe0\xa0\x80"
                                                                "CLASSIC.KSF")
                                                  << QStringLiteral("A\u0800");
        QTest::newRow("the last before the surrogates") << QByteArray("\"A\xed\x9f\xbf\"\r\n")
                                                        << QByteArray("A\xed\x9f\xbf"
                                                                      "CLASSIC.KSF")
                                                        << QStringLiteral("A\ud7ff");
        QTest::newRow("the least in four bytes") << QByteArray("\"A\xf0\x90\x80\x80\"\r\n")
                                                 << QByteArray("A\xf0\x90\x80\x80"
                                                               "CLASSIC.KSF")
                                                 << QStringLiteral("A\U00010000");
        QTest::newRow("the last code point of Unicode") << QByteArray("\"A\xf4\x8f\xbf\xbf\"\r\n")
                                                        << QByteArray("A\xf4\x8f\xbf\xbf"
                                                                      "CLASSIC.KSF")
                                                        << QStringLiteral("A\U0010ffff");
    }
    void aNameIsItsRosterBytes()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, recordFile);
        QFETCH(QString, shown);
        const QStringList names = Roster::parse(line);
        QCOMPARE(names.size(), 1);
        QCOMPARE(NameBytes::encode(RecordFile::fileName(names[0])), recordFile);
        QCOMPARE(NameBytes::display(names[0]), shown);
        // Written back for the name, the line is the very bytes it came from (quoted).
        const QByteArray quoted = line.startsWith('"') ? line : '"' + line.trimmed() + "\"\r\n";
        QCOMPARE(Roster::line(names[0]), quoted);
    }

    // Blanks (spaces, tabs) at either end are no part of a name, as the roster format has it: the
    // name without them has the same files. Every other character is part of the name and its
    // files, also a space of another kind.
    void onlyOuterBlanksAreLeftOutOfTheFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("recordFile");
        QTest::newRow("blanks") << " Ann  "
                                << "AnnCLASSIC.KSF";
        QTest::newRow("tabs") << "\tAnn \t"
                              << "AnnCLASSIC.KSF";
        QTest::newRow("a no-break space after") << "Ann\u00a0"
                                                << "Ann\u00a0CLASSIC.KSF";
        QTest::newRow("an em space in blanks") << " \u2003Ann "
                                               << "\u2003AnnCLASSIC.KSF";
        QTest::newRow("a vertical tab and a line separator") << "\vAnn\u2028"
                                                             << "\vAnn\u2028CLASSIC.KSF";
        QTest::newRow("no-break spaces only") << "\u00a0\u00a0"
                                              << "\u00a0\u00a0CLASSIC.KSF";
        QTest::newRow("blanks only") << "  "
                                     << "CLASSIC.KSF";
    }
    void onlyOuterBlanksAreLeftOutOfTheFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, recordFile);
        QCOMPARE(RecordFile::fileName(name), recordFile);
        QCOMPARE(HistoryFile::fileName(name), recordFile.chopped(11) + "HISTORY.KSH");
    }

    // All 255 one-byte names, as a hand-edited roster may hold them: every one that is a name at
    // all finds exactly its own record, written and read back on the disk; no two share one, and
    // no two look alike on the screen.
    void everyOneByteNameHasARecordOfItsOwn()
    {
        TestFolder program;
        QSet<QByteArray> files;
        QSet<QString> shown;
        QList<QString> names;
        for (int b = 1; b <= 255; ++b) {
            const QString name = NameBytes::decode(QByteArray(1, char(b)));
            QCOMPARE(NameBytes::encode(name), QByteArray(1, char(b)));
            if (name.trimmed().isEmpty() || PlayerNames::judge(name) != PlayerNames::Verdict::Accepted)
                continue;
            names.append(name);
            files.insert(NameBytes::encode(RecordFile::fileName(name)));
            shown.insert(NameBytes::display(name));
            PlayerRecordTable record;
            record(1, 33) = b;
            const SaveResult saved = saveRecord(record, name);
            QVERIFY2(saved.saved, qPrintable(QStringLiteral("byte %1: %2").arg(b).arg(saved.reason)));
        }
        QCOMPARE(files.size(), names.size());
        QCOMPARE(shown.size(), names.size());
        QVERIFY(names.size() > 200);
        for (const QString& name : names) {
            PlayerRecordTable record;
            QCOMPARE(loadRecord(record, name).status, LoadStatus::Loaded);
            QCOMPARE(record.credits(), qint64(quint8(NameBytes::encode(name)[0])));
        }
    }

    // Written again, a roster never keeps its byte-order mark.
    void aByteOrderMarkIsNeverWritten()
    {
        TestFolder program;
        writeFile(program.file("player.dat"), "\xef\xbb\xbf\"Ann\"\r\n");
        QVERIFY(Roster::append(QStringLiteral("Bob")).saved);
        QCOMPARE(readFile(program.file("player.dat")), QByteArray("\"Ann\"\r\n\"Bob\"\r\n"));
    }

    void missingRosterIsEmpty()
    {
        TestFolder program;
        const Roster::ReadResult roster = Roster::loadRoster();
        QVERIFY(roster.read);
        QVERIFY(roster.names.isEmpty());
    }

    void appendKeepsEarlierLines()
    {
        TestFolder program;
        const QString path = program.file("player.dat");

        QVERIFY(Roster::append("  Ann Lee  ").saved);
        QCOMPARE(readFile(path), QByteArray("\"Ann Lee\"\r\n"));

        // A hand-written last line without its line end is kept and closed.
        writeFile(path, readFile(path) + "Bob, Cid");
        QVERIFY(Roster::append("Dee").saved);
        QVERIFY(Roster::append("   ").saved);
        QVERIFY(Roster::append("Dee").saved);
        QCOMPARE(readFile(path), QByteArray("\"Ann Lee\"\r\nBob, Cid\r\n\"Dee\"\r\n\"\"\r\n\"Dee\"\r\n"));
        QCOMPARE(Roster::loadRoster().names, (QStringList{"Ann Lee", "Bob", "Cid", "Dee", "", "Dee"}));
        QCOMPARE(QDir(program.path()).entryList(QDir::Files), QStringList{"player.dat"});
    }

    // A full disk: the append fails, says why, and the players before it stay byte for byte.
    void failedAppendIsSaidAndChangesNothing()
    {
        TestFolder program;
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
        QCOMPARE(QDir(program.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"player.dat"});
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
        TestFolder program;
        QTemporaryDir outside;
        const QString path = program.file("player.dat");
        const QString target = QDir(outside.path()).filePath("elsewhere");
        writeFile(target, "\"Zed\"\r\n");
        if (kind == "large")
            writeFile(path, QByteArray(Roster::MaxBytes + 1, 'x'));
        else
            putInPlace(kind, path, target);

        const Roster::ReadResult roster = Roster::loadRoster();
        QVERIFY(!roster.read);
        QVERIFY(roster.names.isEmpty());
        QCOMPARE(roster.keptAs, path + ".damaged");
        QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
        QCOMPARE(readFile(target), QByteArray("\"Zed\"\r\n"));

        // The players can be added again.
        QVERIFY(Roster::append("Ann").saved);
        QCOMPARE(Roster::loadRoster().names, QStringList{"Ann"});
    }

    void anUnreadableRosterIsLeftAsItIs()
    {
        TestFolder program;
        writeFile(program.file("player.dat"), "\"Ann\"\r\n");
        QFile::setPermissions(program.file("player.dat"), QFileDevice::Permissions());
        if (QFile(program.file("player.dat")).open(QIODevice::ReadOnly))
            QSKIP("this user reads files whatever their permissions");
        const Roster::ReadResult roster = Roster::loadRoster();
        QVERIFY(!roster.read);
        QVERIFY(roster.keptAs.isEmpty());
        QVERIFY(QFileInfo::exists(program.file("player.dat")));
        QVERIFY(!Roster::append("Bob").saved);
    }
};

QTEST_GUILESS_MAIN(TestRoster)
#include "test_roster.moc"
