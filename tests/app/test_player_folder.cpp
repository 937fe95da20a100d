// Where the players are kept from the start of a run: a program's folder that cannot be written
// brings its players along to the data folder, and says so once; what a save cut short by a kill
// left behind is cleared away.

#include "TestFiles.h"
#include "TestSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "players/Roster.h"
#include "system/FolderLock.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestPlayerFolder : public QObject
{
    Q_OBJECT
private slots:
    void aReadOnlyProgramFolderBringsThePlayersAlong()
    {
        TestProgram program;  // its folder is the data folder here
        QTemporaryDir exe;
        const QDir exeDir(exe.path());
        writeFile(exeDir.filePath("player.dat"), "\"Ann\"\r\n\"Bob\"\r\n");
        writeFile(exeDir.filePath("AnnCLASSIC.KSF"), "Ann's record");
        writeFile(exeDir.filePath("BobCLASSIC.KSF"), "Bob's record in the program's folder");
        writeFile(exeDir.filePath("set1.rtf"), "a help topic");
        writeFile(program.file("BobCLASSIC.KSF"), "Bob's record in the data folder");
        const ProgramFolder::Choice fellBack{program.folder(), exe.path(), true};

        auto start = StartUp(program.state, fellBack);
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QString("Your Players Are Kept Elsewhere"));
        QVERIFY(program.messages.shown[0].text.contains(QDir::toNativeSeparators(program.folder())));
        QVERIFY(program.messages.shown[0].text.contains(QDir::toNativeSeparators(exe.path())));
        QCOMPARE(Roster::LoadRoster().names, (QStringList{"Ann", "Bob"}));
        QCOMPARE(readFile(program.file("AnnCLASSIC.KSF")), QByteArray("Ann's record"));
        QCOMPARE(readFile(program.file("BobCLASSIC.KSF")), QByteArray("Bob's record in the data folder"));
        QVERIFY(!QFile::exists(program.file("set1.rtf")));
        QCOMPARE(readFile(exeDir.filePath("AnnCLASSIC.KSF")), QByteArray("Ann's record"));

        // Said once: the next start finds nothing to bring.
        start.reset();
        start = StartUp(program.state, fellBack);
        QCOMPARE(program.messages.shown.size(), 1);
    }

    void anInstalledCopyWithNothingToBringIsSilent()
    {
        TestProgram program;
        QTemporaryDir exe;
        writeFile(QDir(exe.path()).filePath("set1.rtf"), "a help topic");
        auto start = StartUp(program.state, ProgramFolder::Choice{program.folder(), exe.path(), true});
        QVERIFY(program.messages.shown.isEmpty());
        QCOMPARE(QDir(program.folder()).entryList(QDir::Files), QStringList());
    }

    void leftoversOfACutShortSaveAreRemovedAtStart()
    {
        TestProgram program;
        const QStringList leftovers = {"AnnCLASSIC.KSF.~Qx7T2a", "player.dat.~000000", "CLASSIC.KSF.~abcdef"};
        const QStringList kept = {"AnnCLASSIC.KSF", "AnnCLASSIC.KSF.damaged", "player.dat.backup",
                                  "diary.txt.~Qx7T2a"};
        for (const QString& name : leftovers + kept)
            writeFile(program.file(name), "x");
        auto start = StartUp(program.state);
        QStringList expected = kept + QStringList{FolderLock::FileName};  // and this copy's lock
        expected.sort();
        QCOMPARE(QDir(program.folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }
};

QTEST_MAIN(TestPlayerFolder)
#include "test_player_folder.moc"
