// Where the players are kept from the start of a run: a program's folder that cannot be written
// brings its players along to the data folder, and says so once; what a save cut short by a kill
// left behind is cleared away; where no folder can keep them, the sitting is played in memory.

#include "CardControls.h"
#include "ScreenControls.h"
#include "QuitLoop.h"
#include "TestFiles.h"
#include "TestGames.h"
#include "TestSeams.h"
#include "TestSteps.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "bank/frmCashMachine.h"
#include "core/HistoryFile.h"
#include "core/RecordFile.h"
#include "game/frmCard.h"
#include "players/frmPlayer.h"
#include "players/Roster.h"
#include "stats/StatsTable.h"
#include "stats/frmStats.h"
#include "system/FolderLock.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <optional>
#include <QTest>
#include <unistd.h>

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

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Everything below folder, each with its bytes ("<dir>" for a folder), hidden names too.
QMap<QString, QByteArray> tree(const QString& folder)
{
    QMap<QString, QByteArray> found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        found.insert(entry.filePath(),
                     entry.isDir() && !entry.isSymLink() ? QByteArray("<dir>") : readFile(entry.filePath()));
    }
    return found;
}

}  // namespace

class TestPlayerFolder : public QObject
{
    Q_OBJECT

    // ---- The steps of a sitting on the real screens ----------------------------------------------

    void addPlayer(TestProgram& program, frmStart& start, const QString& name)
    {
        QPointer<frmPlayer> screen = start.openPlayerScreen();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QTest::mouseClick(control<QPushButton>(*screen, "cmdCreatePlayer"), Qt::LeftButton);
        QTest::keyClicks(control<QLineEdit>(*screen, "txtNewPlayer"), name);
        QTest::mouseClick(control<QPushButton>(*screen, "cmdCreatePlayer"), Qt::LeftButton);
        QCOMPARE(program.messages.shown.last().title, QStringLiteral("New Player Added to List"));
        QTest::mouseClick(control<QPushButton>(*screen, "cmdExit"), Qt::LeftButton);
        flushDeletes();
        QVERIFY(screen.isNull());
    }

    // The player screen's list as shown, then the player of that name chosen from it.
    void choosePlayer(TestProgram& program, frmStart& start, const QStringList& listed, const QString& name,
                      qint64 credits)
    {
        QPointer<frmPlayer> screen = start.openPlayerScreen();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        QListWidget* list = control<QListWidget>(*screen, "List1");
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown.append(list->item(i)->text());
        QCOMPARE(shown, listed);
        chooseEntry(*screen, int(listed.indexOf(name)));
        flushDeletes();
        QVERIFY2(screen.isNull(), "the player screen stays open after the double click");
        QCOMPARE(program.state.session().player(), name);
        QCOMPARE(program.state.session().record().credits(), credits);
        QVERIFY(control<QPushButton>(start, "cmdCash")->isEnabled());
    }

    void borrowTwentyDollars(TestProgram& program, frmStart& start)
    {
        QPointer<frmCashMachine> teller = start.openTeller();
        QVERIFY(QTest::qWaitForWindowExposed(teller));
        QTest::mouseClick(control<QPushButton>(*teller, "cmdone"), Qt::LeftButton);  // "<---- Get Some Cash"
        QTest::mouseClick(control<QPushButton>(*teller, "cmdone"), Qt::LeftButton);  // "<---- $20"
        QCOMPARE(program.messages.shown.last().title, QStringLiteral(" Good News From The Bank"));
        QCOMPARE(program.state.session().record().credits(), 80);
        QCOMPARE(program.state.session().record().loans(), 80);
        QVERIFY(control<QGroupBox>(start, "Frame4")->isEnabled());
        QTest::mouseClick(control<QPushButton>(*teller, "cmdDone"), Qt::LeftButton);  // Cancel
        QTest::mouseClick(control<QPushButton>(*teller, "cmdDone"), Qt::LeftButton);  // "I Am Done For Now"
        flushDeletes();
        QVERIFY(teller.isNull());
    }

    // "Classic Keno" with two picks, one game that misses both, the statistics, the game recalled,
    // EXIT.
    void playAGame(TestProgram& program, frmStart& start)
    {
        QTest::mouseClick(control<PictureBox>(start, indexed("Image2", 0)), Qt::LeftButton);
        QPointer<frmCard> card = start.gameScreen();
        QVERIFY(card && card->isVisible());
        QTest::mouseClick(tile(*card, 1), Qt::LeftButton);
        QTest::mouseClick(tile(*card, 2), Qt::LeftButton);
        QList<int> misses;
        for (int n = 21; n <= 40; ++n)
            misses.append(n);
        program.random.scriptBalls(misses);
        QSignalSpy settled(&card->round(), &Round::settled);
        QTest::mouseClick(actionButton(*card, Round::Play), Qt::LeftButton);
        QCOMPARE(settled.count(), 1);
        QCOMPARE(program.state.session().record().credits(), 79);
        QCOMPARE(program.state.session().record()(2, 0), 1);  // two spots, no hit

        QTest::mouseClick(actionButton(*card, Round::Stats), Qt::LeftButton);
        QPointer<frmStats> stats = shownWindow<frmStats>();
        QVERIFY(stats);
        QCOMPARE(stats->shownView(), 2);
        QCOMPARE(control<QLabel>(*stats, indexed("slblnumber", StatsCells::GamesTotal))->text(), QStringLiteral("1"));
        QTest::mouseClick(control<QPushButton>(*stats, "cmdDone"), Qt::LeftButton);
        flushDeletes();
        QVERIFY(stats.isNull());

        QCOMPARE(creditsOf(program.state.history(card)), QList<qint64>{79});
        QTest::mouseClick(actionButton(*card, Round::Exit), Qt::LeftButton);
        flushDeletes();
        QVERIFY(card.isNull());
        QVERIFY(start.isVisible());
        QCOMPARE(control<QLabel>(start, "lblCashonHand")->text(), QStringLiteral("$19.75"));
    }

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
            QCOMPARE(program.state.session().player(), QStringLiteral("Ann"));
            QCOMPARE(program.state.session().record().credits(), 400);
            QCOMPARE(readFile(program.file("AnnCLASSIC.KSF")), RecordFile::format(anns));
            QCOMPARE(readFile(program.file("AnnHISTORY.KSH")), history);
        } else {
            QCOMPARE(program.state.session().player(), QString());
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
        // Where the data folder cannot be made, the players are kept nowhere.
        QTest::newRow("XDG_DATA_HOME is a file") << true << "<file>"
                                                 << ""
                                                 << ""
                                                 << "<file>/Quorvan/Vantaro cannot be made: Not a directory";
        QTest::newRow("HOME is a file") << true << ""
                                        << "<file>"
                                        << ""
                                        << "<file>/.local/share/Quorvan/Vantaro cannot be made: Not a directory";
        QTest::newRow("XDG_DATA_HOME read-only") << true << "<read-only>"
                                                 << "<tmp>"
                                                 << ""
                                                 << "<read-only>/Quorvan/Vantaro cannot be made: Permission denied";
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
        if (xdgDataHome == QLatin1String("<read-only>") && ::geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        QTemporaryDir exe;
        QTemporaryDir tmp;
        const QString file = tmp.filePath("a file");
        writeFile(file, "not a folder");
        const QString readOnly = tmp.filePath("read-only");
        QVERIFY(QDir(tmp.path()).mkdir("read-only"));
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
        auto place = [&](QString text) {
            return text.replace("<exe>", exe.path())
                .replace("<tmp>", tmp.path())
                .replace("<file>", file)
                .replace("<read-only>", readOnly);
        };
        const ProgramFolder::Choice chosen = ProgramFolder::choose(exe.path(), installed, true, place(xdgDataHome),
                                                                   place(home));
        QCOMPARE(chosen.players, place(players));
        QCOMPARE(chosen.problem, place(problem));
        QCOMPARE(chosen.fellBack, installed);
        if (problem.isEmpty())
            QVERIFY(QFileInfo(chosen.players).isDir());
        QVERIFY(!QFileInfo::exists("/.local/share/Quorvan"));
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A players' folder that cannot be had is said at start, with the folder and the system's
    // reason, and that the sitting is played in memory; nothing is written anywhere.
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
        const QString nowhere = QStringLiteral(".\rYou can play all the same, in memory alone: add a player, borrow "
                                               "at the ATM and play, but no file is written and nothing of this "
                                               "sitting is kept once you quit.");
        if (way == QLatin1String("made"))
            QCOMPARE(text, "There is no folder to keep your players in: " + file
                               + "/Quorvan/Vantaro cannot be made: Not a directory" + nowhere);
        else if (way == QLatin1String("full"))
            QCOMPARE(text, "Your players are kept in " + program.folder()
                               + ", but it cannot be written: File too large.\rYou can play all the same, in "
                                 "memory alone: the players kept there can be chosen and others added, but no file "
                                 "is written and nothing of this sitting is kept once you quit.");
        else
            QCOMPARE(text, "There is no folder to keep your players in: there is no home folder (HOME), and no "
                           "XDG_DATA_HOME either"
                               + nowhere);
        QCOMPARE(QDir(program.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"a file"});
        QCOMPARE(QDir(exe.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"player.dat"});
    }

    // Where the game can keep no files, a whole sitting is played in memory on the real screens: a
    // player added and chosen, $20 borrowed, a game played, its statistics and its recall, the
    // player chosen again with the record as the sitting left it (and, from a folder that can be
    // read, a player kept there), no question about a save; Quit, or the window closed, says in a
    // box that nothing was kept and ends the program. Not a file is made, changed or removed: not
    // in the working folder, the home folder, the program's folder or the players' folder.
    void aSittingInMemoryWritesNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("closeTheWindow");
        QTest::newRow("no HOME, no XDG_DATA_HOME") << "no home" << false;
        QTest::newRow("no HOME, the window closed") << "no home" << true;
        QTest::newRow("HOME is a file") << "home a file" << false;
        QTest::newRow("XDG_DATA_HOME read-only") << "read-only" << true;
        QTest::newRow("a players' folder that cannot be written") << "unwritable" << false;
        QTest::newRow("a read-only players' folder") << "read-only players" << true;
    }
    void aSittingInMemoryWritesNothing()
    {
        QFETCH(QString, way);
        QFETCH(bool, closeTheWindow);
        const bool unwritable = way == QLatin1String("unwritable") || way == QLatin1String("read-only players");
        if ((way == QLatin1String("read-only") || way == QLatin1String("read-only players")) && ::geteuid() == 0)
            QSKIP("root writes into a read-only folder");
        TestProgram program;
        QTemporaryDir home;
        QTemporaryDir exe;
        QTemporaryDir working;
        const WorkingFolder in(working.path());
        const QString players = home.filePath("players");
        PlayerRecordTable bobs;
        bobs(1, 33) = 400;
        ProgramFolder::Choice folder{players, exe.path(), true, true, {}};
        if (way == QLatin1String("no home")) {
            folder = ProgramFolder::choose(exe.path(), true, true, QString(), QString());
        } else if (way == QLatin1String("home a file")) {
            writeFile(home.filePath("file"), "not a folder");
            folder = ProgramFolder::choose(exe.path(), true, true, QString(), home.filePath("file"));
        } else if (way == QLatin1String("read-only")) {
            QVERIFY(QDir(home.path()).mkdir("data"));
            QFile::setPermissions(home.filePath("data"), QFile::ReadOwner | QFile::ExeOwner);
            folder = ProgramFolder::choose(exe.path(), true, true, home.filePath("data"), QString());
        } else {
            QVERIFY(QDir(home.path()).mkdir("players"));
            writeFile(SafeFile::inFolder(players, "player.dat"), "\"Bob\"\r\n");
            writeFile(SafeFile::inFolder(players, "BobCLASSIC.KSF"), RecordFile::format(bobs));
            if (way == QLatin1String("read-only players"))
                QFile::setPermissions(players, QFile::ReadOwner | QFile::ExeOwner);
        }
        QCOMPARE(folder.players.isEmpty(), !unwritable);
        ProgramFolder::setChoice(folder);
        const QMap<QString, QByteArray> before = tree(home.path());

        std::unique_ptr<frmStart> start;
        {
            // The lock cannot be written: the disk is full as the game starts, not after.
            std::optional<DiskFullAfter> full;
            if (way == QLatin1String("unwritable"))
                full.emplace(0);
            start = startUp(program.state, folder);
        }
        QVERIFY(start);
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown[0].title, QStringLiteral("Your Players Cannot Be Kept"));
        QVERIFY(program.messages.shown[0].text.contains(QStringLiteral("in memory alone")));

        const QStringList kept = unwritable ? QStringList{"Bob"} : QStringList();
        STEP(addPlayer(program, *start, "Ann"));
        STEP(choosePlayer(program, *start, kept + QStringList{"Ann"}, "Ann", 0));
        STEP(borrowTwentyDollars(program, *start));
        STEP(playAGame(program, *start));
        if (!kept.isEmpty())
            STEP(choosePlayer(program, *start, kept + QStringList{"Ann"}, "Bob", 400));
        STEP(choosePlayer(program, *start, kept + QStringList{"Ann"}, "Ann", 79));
        QCOMPARE(program.state.session().record().loans(), 80);

        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        QCOMPARE(runUntilQuit(*start,
                              [&start, closeTheWindow] {
                                  if (closeTheWindow)
                                      start->close();
                                  else
                                      QTest::mouseClick(control<QPushButton>(*start, "cmdExit"), Qt::LeftButton);
                              }),
                 0);
        QCOMPARE(quitting.size(), 1);
        QStringList titles;
        for (const FakeMessageBoxes::Shown& box : program.messages.shown) {
            QVERIFY2(!box.question, qPrintable(box.text));
            titles.append(box.title);
        }
        QCOMPARE(titles, (QStringList{"Your Players Cannot Be Kept", "New Player Added to List",
                                      " Good News From The Bank", "Nothing Was Kept"}));
        QCOMPARE(program.messages.shown.last().text,
                 QStringLiteral("Nothing of this sitting was kept: the game could write no files, so the players "
                                "added, their credits, loans, games and statistics end with it."));
        start.reset();
        program.state.waitForSaves();

        QCOMPARE(tree(working.path()), (QMap<QString, QByteArray>()));
        QCOMPARE(tree(home.path()), before);
        QCOMPARE(tree(exe.path()), (QMap<QString, QByteArray>()));
        QCOMPARE(tree(program.folder()), (QMap<QString, QByteArray>()));
        for (const QString& readOnly : {home.filePath("data"), players})
            QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ProgramFolder::setChoice({});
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
