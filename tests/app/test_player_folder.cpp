// Where the players are kept from the start of a run: a program's folder that cannot be written
// brings its players along to the data folder, and says so once; what a save cut short by a kill
// left behind is cleared away.

#include "ScreenControls.h"
#include "TestFiles.h"
#include "TestGames.h"
#include "TestSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "players/frmPlayer.h"
#include "players/Roster.h"
#include "system/FolderLock.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>
#include <QTest>

namespace {

// A double click on the entry in that row of the player screen's list, as the window system
// delivers it: a click, then the second press as a double click.
void chooseEntry(QWidget& screen, int row)
{
    QListWidget* list = control<QListWidget>(screen, "List1");
    QCoreApplication::processEvents();
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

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
        writeFile(exeDir.filePath("AnnHISTORY.KSH"), "Ann's games");
        writeFile(exeDir.filePath("BobCLASSIC.KSF"), "Bob's record in the program's folder");
        writeFile(exeDir.filePath("set1.rtf"), "a help topic");
        writeFile(program.file("BobCLASSIC.KSF"), "Bob's record in the data folder");
        const ProgramFolder::Choice fellBack{program.folder(), exe.path(), true, false, {}};

        auto start = startUp(program.state, fellBack);
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QString("Your Players Are Kept Elsewhere"));
        QVERIFY(program.messages.shown[0].text.contains(QDir::toNativeSeparators(program.folder())));
        QVERIFY(program.messages.shown[0].text.contains(QDir::toNativeSeparators(exe.path())));
        QCOMPARE(Roster::loadRoster().names, (QStringList{"Ann", "Bob"}));
        QCOMPARE(readFile(program.file("AnnCLASSIC.KSF")), QByteArray("Ann's record"));
        QCOMPARE(readFile(program.file("AnnHISTORY.KSH")), QByteArray("Ann's games"));
        QCOMPARE(readFile(program.file("BobCLASSIC.KSF")), QByteArray("Bob's record in the data folder"));
        QVERIFY(!QFile::exists(program.file("set1.rtf")));
        QCOMPARE(readFile(exeDir.filePath("AnnCLASSIC.KSF")), QByteArray("Ann's record"));

        // Said once: the next start finds nothing to bring.
        start.reset();
        start = startUp(program.state, fellBack);
        QCOMPARE(program.messages.shown.size(), 1);
    }

    // A move that is cut short (here: a full disk once the roster is across) says what stayed
    // behind; the player whose record stayed is never given a fresh one: choosing the player
    // brings the record and the history along, and so does the next start.
    void aMoveCutShortSaysWhatStayed_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("the player is chosen") << "choose";
        QTest::newRow("the player is chosen, the disk still full") << "still full";
        QTest::newRow("the next start") << "start";
    }
    void aMoveCutShortSaysWhatStayed()
    {
        QFETCH(QString, then);
        TestProgram program;
        QTemporaryDir exe;
        PlayerRecordTable anns;
        anns(1, 33) = 400;
        writeFile(QDir(exe.path()).filePath("player.dat"), "\"Ann\"\r\n");
        writeFile(QDir(exe.path()).filePath("AnnCLASSIC.KSF"), RecordFile::format(anns));
        const QByteArray history = HistoryFile::header() + HistoryFile::formatLine(sampleGame(400));
        writeFile(QDir(exe.path()).filePath("AnnHISTORY.KSH"), history);
        const ProgramFolder::Choice moving{program.folder(), exe.path(), true, true, {}};
        ProgramFolder::setChoice(moving);

        std::unique_ptr<frmStart> start;
        {
            DiskFullAfter full(100);  // the roster fits, the record does not
            start = startUp(program.state, moving);
        }
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].text,
                 "The game is installed in " + exe.path() + ", where it keeps no files, so your players are kept in "
                     + program.folder()
                     + " from now on.\rThese files have been copied there: player.dat.\rThese "
                       "could not be copied (File too large) and stay where they were for now: AnnCLASSIC.KSF, "
                       "AnnHISTORY.KSH.\rThe next start tries again.");
        QVERIFY(!QFile::exists(program.file("AnnCLASSIC.KSF")));
        QVERIFY(!QFile::exists(program.file("AnnHISTORY.KSH")));

        if (then == QLatin1String("start")) {
            start.reset();
            start = startUp(program.state, moving);
            QCOMPARE(program.messages.shown.size(), 2);
            QVERIFY(program.messages.shown[1].text.endsWith("Their files have been copied there."));
            QCOMPARE(readFile(program.file("AnnCLASSIC.KSF")), RecordFile::format(anns));
            QCOMPARE(readFile(program.file("AnnHISTORY.KSH")), history);
            return;
        }
        // Chosen on the player screen, as the player does.
        QPointer<frmPlayer> screen = start->openPlayerScreen();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        {
            std::optional<DiskFullAfter> full;
            if (then == QLatin1String("still full"))
                full.emplace(100);
            chooseEntry(*screen, 0);
        }
        if (then == QLatin1String("choose")) {
            QCOMPARE(program.state.CurrentPlayer, QStringLiteral("Ann"));
            QCOMPARE(program.state.PlayerRecord.credits(), 400);
            QCOMPARE(readFile(program.file("AnnCLASSIC.KSF")), RecordFile::format(anns));
            QCOMPARE(readFile(program.file("AnnHISTORY.KSH")), history);
        } else {
            QCOMPARE(program.state.CurrentPlayer, QString());
            QCOMPARE(program.messages.shown.last().title, QStringLiteral("The Record Could Not Be Brought Along"));
            QCOMPARE(program.messages.shown.last().text,
                     "The record of Ann is still in " + exe.path() + "/AnnCLASSIC.KSF and could not be copied to "
                         + program.folder()
                         + " (File too large).\rAnn has not been selected; the next start "
                           "tries again.");
            QVERIFY(!QFile::exists(program.file("AnnCLASSIC.KSF")));  // no fresh record
        }
        delete screen;
        QCOMPARE(readFile(QDir(exe.path()).filePath("AnnCLASSIC.KSF")), RecordFile::format(anns));
    }

    void anInstalledCopyWithNothingToBringIsSilent()
    {
        TestProgram program;
        QTemporaryDir exe;
        writeFile(QDir(exe.path()).filePath("set1.rtf"), "a help topic");
        auto start = startUp(program.state, ProgramFolder::Choice{program.folder(), exe.path(), true, true, {}});
        QVERIFY(program.messages.shown.isEmpty());
        QCOMPARE(QDir(program.folder()).entryList(QDir::Files), QStringList());
    }

    // Where the players go: beside a build of your own; in the data folder of an installed game,
    // even where its folder can be written; never at the file system's root.
    void choosingThePlayersFolder_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("xdgDataHome");  // "<tmp>" is a fresh folder, "<file>" a file
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("players");  // "<exe>", or below <tmp>; empty: nowhere
        QTest::addColumn<QString>("problem");
        QTest::newRow("a build of your own") << false << "<tmp>"
                                             << "<tmp>"
                                             << "<exe>"
                                             << "";
        QTest::newRow("installed, its folder writable") << true << "<tmp>"
                                                        << ""
                                                        << "<tmp>/Quorvan/Vantaro"
                                                        << "";
        QTest::newRow("installed, from HOME") << true << ""
                                              << "<tmp>"
                                              << "<tmp>/.local/share/Quorvan/Vantaro"
                                              << "";
        QTest::newRow("a relative XDG_DATA_HOME") << true << "data"
                                                  << "<tmp>"
                                                  << "<tmp>/.local/share/Quorvan/Vantaro"
                                                  << "";
        QTest::newRow("no HOME, no XDG_DATA_HOME") << true << ""
                                                   << ""
                                                   << ""
                                                   << "there is no home folder (HOME), and no XDG_DATA_HOME either";
        QTest::newRow("HOME at the root") << true << ""
                                          << "/"
                                          << ""
                                          << "there is no home folder (HOME), and no XDG_DATA_HOME either";
        QTest::newRow("XDG_DATA_HOME is a file") << true << "<file>"
                                                 << ""
                                                 << "<file>/Quorvan/Vantaro"
                                                 << "it cannot be made: Not a directory";
    }
    void choosingThePlayersFolder()
    {
        QFETCH(bool, installed);
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, home);
        QFETCH(QString, players);
        QFETCH(QString, problem);
        QCoreApplication::setOrganizationName(QStringLiteral("Quorvan"));
        QCoreApplication::setApplicationName(QStringLiteral("Vantaro"));
        QTemporaryDir exe;
        QTemporaryDir tmp;
        const QString file = tmp.filePath("a file");
        writeFile(file, "not a folder");
        auto place = [&](QString text) {
            return text.replace("<exe>", exe.path()).replace("<tmp>", tmp.path()).replace("<file>", file);
        };
        const ProgramFolder::Choice chosen = ProgramFolder::choose(exe.path(), installed, true, place(xdgDataHome),
                                                                   place(home));
        QCOMPARE(chosen.players, place(players));
        QCOMPARE(chosen.problem, problem);
        QCOMPARE(chosen.fellBack, installed);
        if (problem.isEmpty())
            QVERIFY(QFileInfo(chosen.players).isDir());
        QVERIFY(!QFileInfo::exists("/.local/share/Quorvan"));
    }

    // A players' folder that cannot be had is said at start, with the folder and the system's
    // reason, and nothing is written anywhere.
    void anUnusablePlayersFolderIsSaidAtStart_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("cannot be made") << "made";
        QTest::newRow("a full disk") << "full";
        QTest::newRow("no home") << "home";
    }
    void anUnusablePlayersFolderIsSaidAtStart()
    {
        QFETCH(QString, way);
        TestProgram program;
        QTemporaryDir exe;
        writeFile(QDir(exe.path()).filePath("player.dat"), "\"Ann\"\r\n");
        const QString file = program.file("a file");
        writeFile(file, "not a folder");
        ProgramFolder::Choice folder = way == QLatin1String("made")
                                           ? ProgramFolder::choose(exe.path(), true, true, file, QString())
                                       : way == QLatin1String("home")
                                           ? ProgramFolder::choose(exe.path(), true, true, QString(), QString())
                                           : ProgramFolder::Choice{program.folder(), exe.path(), true, true, {}};
        std::unique_ptr<frmStart> start;
        {
            std::optional<DiskFullAfter> full;
            if (way == QLatin1String("full"))
                full.emplace(0);
            start = startUp(program.state, folder);
        }
        QVERIFY(start);
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QStringLiteral("Your Players Cannot Be Kept"));
        const QString text = program.messages.shown[0].text;
        if (way == QLatin1String("made"))
            QCOMPARE(text, "Your players are kept in " + file
                               + "/Quorvan/Vantaro, but it cannot be made: Not a "
                                 "directory.\rYou can play, but nothing is saved until "
                                 "that is mended.");
        else if (way == QLatin1String("full"))
            QCOMPARE(text, "Your players are kept in " + program.folder()
                               + ", but it cannot be written: File too "
                                 "large.\rYou can play, but nothing is "
                                 "saved until that is mended.");
        else
            QCOMPARE(text, QStringLiteral("There is no folder to keep your players in: there is no home folder "
                                          "(HOME), and no XDG_DATA_HOME either.\rYou can play, but nothing is "
                                          "saved until that is mended."));
        QCOMPARE(QDir(program.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"a file"});
        QCOMPARE(QDir(exe.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"player.dat"});
    }

    void leftoversOfACutShortSaveAreRemovedAtStart()
    {
        TestProgram program;
        const QStringList leftovers = {"AnnCLASSIC.KSF.~Qx7T2a", "player.dat.~000000", "CLASSIC.KSF.~abcdef",
                                       "AnnHISTORY.KSH.~k3Zq9W"};
        const QStringList kept = {"AnnCLASSIC.KSF",    "AnnCLASSIC.KSF.damaged", "player.dat.backup",
                                  "diary.txt.~Qx7T2a", "AnnHISTORY.KSH",         "AnnHISTORY.KSH.damaged"};
        for (const QString& name : leftovers + kept)
            writeFile(program.file(name), "x");
        auto start = startUp(program.state);
        QStringList expected = kept + QStringList{FolderLock::FileName};  // and this copy's lock
        expected.sort();
        QCOMPARE(QDir(program.folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    }
};

QTEST_MAIN(TestPlayerFolder)
#include "test_player_folder.moc"
