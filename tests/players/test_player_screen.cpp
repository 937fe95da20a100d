#include "ScreenControls.h"
#include "TestFiles.h"
#include "support/TestSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "widgets/Controls.h"
#include "system/ProgramFolder.h"
#include "widgets/RoundedShape.h"
#include "system/Units.h"
#include "core/RecordFile.h"
#include "players/frmPlayer.h"
#include "system/NameBytes.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {


QStringList entries(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names.append(list->item(i)->text());
    return names;
}

}  // namespace

class TestPlayerScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<frmStart> start;
    QPointer<frmPlayer> screen;

    ProgramState& state() { return program->state; }

    void openScreen()
    {
        screen = start->openPlayerScreen();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
    }

    void saveRecordOf(const QString& name, qint64 credits)
    {
        PlayerRecordTable record;
        record(1, 33) = credits;
        writeFile(RecordFile::path(name), RecordFile::format(record));
    }

    // A double click on the entry in that row, or on the list's empty part below the entries.
    void doubleClick(int row)
    {
        QListWidget* list = control<QListWidget>(*screen, "List1");
        QCoreApplication::processEvents();
        const QPoint at = row >= 0 ? list->visualItemRect(list->item(row)).center()
                                   : QPoint(10, list->viewport()->height() - 4);
        // As the window system delivers it: a click, then the second press as a double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    void addByKeyboard(const QString& typed)
    {
        QTest::mouseClick(control<QPushButton>(*screen, "cmdCreatePlayer"), Qt::LeftButton);
        QTest::keyClicks(control<QLineEdit>(*screen, "txtNewPlayer"), typed);
        QTest::keyClick(control<QLineEdit>(*screen, "txtNewPlayer"), Qt::Key_Return);
        QTest::keyClick(screen->focusWidget(), Qt::Key_Return);
    }

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        start = startUp(state());
    }
    void cleanup()
    {
        delete screen;
        start.reset();
        program.reset();
    }

    // Once a game can be chosen it stays so: a second player with less than $20 blinks the ATM hint
    // but leaves the game choice enabled; closing the screen runs the start screen's activation.
    void aPoorerSecondPlayerKeepsTheGameChoice()
    {
        writeFile(program->file("player.dat"), "\"Rich\"\r\n\"Poor\"\r\n");
        saveRecordOf("Rich", 400);
        saveRecordOf("Poor", 0);
        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        doubleClick(0);
        QTRY_VERIFY(!screen);
        QVERIFY(control<QGroupBox>(*start, "Frame4")->isEnabled());
        QVERIFY(control<BlinkTimer>(*start, "Timer3")->isActive());

        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        doubleClick(1);
        QTRY_VERIFY(!screen);
        QCOMPARE(control<QLabel>(*start, "lblWhoisit")->text(), QStringLiteral("Poor"));
        QVERIFY(control<QGroupBox>(*start, "Frame4")->isEnabled());
        QVERIFY(control<BlinkTimer>(*start, "Timer2")->isActive());
        QCOMPARE(control<QLabel>(*start, "lblCashonHand")->text(), QStringLiteral("$0.00"));
    }

    // What the player before did since the last save (a loan, say) is saved before the next
    // player's record replaces it; a save that fails asks first, and No keeps the player.
    void theRecordBeforeIsSavedWhenAnotherPlayerIsChosen()
    {
        writeFile(program->file("player.dat"), "\"Bob\"\r\n\"Ann\"\r\n");
        saveRecordOf("Ann", 40);
        state().session().setPlayer("Bob");
        state().session().setCell(1, 33, 480);
        state().session().setCell(4, 33, 400);
        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        doubleClick(1);
        QTRY_VERIFY(!screen);
        QCOMPARE(state().session().player(), QString("Ann"));
        PlayerRecordTable bobs;
        QCOMPARE(loadRecord(bobs, "Bob").status, LoadStatus::Loaded);
        QCOMPARE(bobs.credits(), 480);
        QCOMPARE(bobs.loans(), 400);
    }

    void aFailedSaveBeforeChoosingAsksFirst()
    {
        writeFile(program->file("player.dat"), "\"Ann\"\r\n");
        saveRecordOf("Ann", 40);
        QVERIFY(QDir(program->folder()).mkdir("BobCLASSIC.KSF"));  // in the way of Bob's save
        state().session().setPlayer("Bob");
        state().session().setCell(1, 33, 480);
        program->messages.answerYes = false;
        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        doubleClick(0);
        QCOMPARE(program->messages.shown.size(), 1);
        QVERIFY(program->messages.shown[0].question);
        QVERIFY(program->messages.shown[0].text.endsWith("Choose another player without saving it?"));
        QVERIFY(screen && screen->isVisible());
        QCOMPARE(state().session().player(), QString("Bob"));
        QCOMPARE(state().session().record().credits(), 480);

        program->messages.answerYes = true;
        doubleClick(0);
        QTRY_VERIFY(!screen);
        QCOMPARE(state().session().player(), QString("Ann"));
        QCOMPARE(state().session().record().credits(), 40);
    }

    void layout()
    {
        writeFile(program->file("player.dat"), "\"Ann\"\r\n\"Bob\"\r\n");
        openScreen();
        QVERIFY(screen->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(screen->size(), Units::rect(0, 0, 3300, 3912).size());
        QCOMPARE(screen->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(screen->cursor().shape(), Qt::BitmapCursor);
        QVERIFY((screen->frameGeometry().center() - start->frameGeometry().center()).manhattanLength() <= 2);

        const QList<std::pair<QWidget*, QRect>> places = {
            {control<RoundedShape>(*screen, "Shape1"), Units::rect(96, 132, 3024, 3636)},
            {control<QPushButton>(*screen, "cmdSelectNewPlayer"), Units::rect(330, 324, 2568, 396)},
            {control<QLabel>(*screen, "Label2"), Units::rect(384, 744, 2580, 228)},
            {control<QListWidget>(*screen, "List1"), Units::rect(336, 960, 2568, 912)},
            {control<QPushButton>(*screen, "cmdCreatePlayer"), Units::rect(330, 1956, 2568, 396)},
            {control<QLineEdit>(*screen, "txtNewPlayer"), Units::rect(330, 2460, 2568, 408)},
            {control<QPushButton>(*screen, "cmdExit"), Units::rect(444, 3216, 2340, 396)},
        };
        for (const auto& [widget, place] : places)
            QCOMPARE(widget->geometry(), place);
        const QRect orPlace = control<QLabel>(*screen, "Label1")->geometry();
        QCOMPARE(orPlace.left() + orPlace.width() / 2, Units::px(1488));
        QCOMPARE(orPlace.top() + orPlace.height() / 2, Units::px(1392));

        QCOMPARE(control<QPushButton>(*screen, "cmdSelectNewPlayer")->text(), QString("&Select A Player"));
        QCOMPARE(control<QPushButton>(*screen, "cmdCreatePlayer")->text(), QString("&Create New Player"));
        QCOMPARE(control<QPushButton>(*screen, "cmdExit")->text(), QString("&Exit"));
        QCOMPARE(control<QLabel>(*screen, "Label2")->text(), QString("Double Click On Player To Select"));
        QCOMPARE(Controls::textColor(control<QLabel>(*screen, "Label2")), QColor(255, 255, 0));
        QVERIFY(control<QLabel>(*screen, "Label2")->font().italic());
        QCOMPARE(control<QLabel>(*screen, "Label1")->text(), QString("Or"));
        QCOMPARE(Controls::textColor(control<QLabel>(*screen, "Label1")), QColor(0, 0, 255));
        QVERIFY(control<QLabel>(*screen, "Label1")->font().bold());
        QVERIFY(control<QPushButton>(*screen, "cmdExit")->font().bold());

        QVERIFY(control<QPushButton>(*screen, "cmdSelectNewPlayer")->isVisible()
                && control<QLabel>(*screen, "Label1")->isVisible()
                && control<QPushButton>(*screen, "cmdCreatePlayer")->isVisible()
                && control<QPushButton>(*screen, "cmdExit")->isVisible());
        QVERIFY(!control<QLabel>(*screen, "Label2")->isVisible() && !control<QListWidget>(*screen, "List1")->isVisible()
                && !control<QLineEdit>(*screen, "txtNewPlayer")->isVisible());
        QCOMPARE(entries(control<QListWidget>(*screen, "List1")), (QStringList{"Ann", "Bob"}));

        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        QVERIFY(control<QListWidget>(*screen, "List1")->isVisible() && control<QLabel>(*screen, "Label2")->isVisible());
        QVERIFY(!control<QLineEdit>(*screen, "txtNewPlayer")->isVisible());
    }

    void addingAPlayer()
    {
        writeFile(program->file("player.dat"), "\"Zed\"\r\n");
        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdCreatePlayer"), Qt::LeftButton);
        QCOMPARE(control<QPushButton>(*screen, "cmdCreatePlayer")->text(), QString("&Add New Player"));
        QVERIFY(control<QLineEdit>(*screen, "txtNewPlayer")->isVisible());
        QVERIFY(!control<QPushButton>(*screen, "cmdSelectNewPlayer")->isVisible()
                && !control<QListWidget>(*screen, "List1")->isVisible());
        QCOMPARE(screen->focusWidget(), control<QLineEdit>(*screen, "txtNewPlayer"));
        QVERIFY(program->messages.shown.isEmpty());

        // Enter only moves on to the button; a second Enter presses it.
        QTest::keyClicks(control<QLineEdit>(*screen, "txtNewPlayer"), "  Ann Lee  ");
        QTest::keyClick(control<QLineEdit>(*screen, "txtNewPlayer"), Qt::Key_Return);
        QCOMPARE(screen->focusWidget(), control<QPushButton>(*screen, "cmdCreatePlayer"));
        QCOMPARE(control<QLineEdit>(*screen, "txtNewPlayer")->text(), QString("  Ann Lee  "));
        QCOMPARE(readFile(program->file("player.dat")), QByteArray("\"Zed\"\r\n"));
        QTest::keyClick(screen->focusWidget(), Qt::Key_Return);

        QCOMPARE(readFile(program->file("player.dat")), QByteArray("\"Zed\"\r\n\"Ann Lee\"\r\n"));
        QCOMPARE(program->messages.shown.size(), 1);
        QCOMPARE(program->messages.shown[0].title, QString("New Player Added to List"));
        QCOMPARE(program->messages.shown[0].text, QString("Ann Lee has been added to the players list.\r"
                                                          "You must now select a player to use for the game."));
        QCOMPARE(entries(control<QListWidget>(*screen, "List1")), (QStringList{"Zed", "Ann Lee"}));
        QCOMPARE(control<QPushButton>(*screen, "cmdCreatePlayer")->text(), QString("&Create New Player"));
        QVERIFY(control<QPushButton>(*screen, "cmdSelectNewPlayer")->isVisible());
        QVERIFY(!control<QLineEdit>(*screen, "txtNewPlayer")->isVisible()
                && !control<QListWidget>(*screen, "List1")->isVisible());
        QVERIFY(control<QLineEdit>(*screen, "txtNewPlayer")->text().isEmpty());
        QCOMPARE(screen->focusWidget(), control<QPushButton>(*screen, "cmdSelectNewPlayer"));
        QVERIFY(state().session().player().isEmpty());
    }

    // A space the player cannot see, typed after the name, is no part of it: "Ann" with a no-break
    // space is the "Ann" there is.
    void anInvisibleSpaceTypedAtAnEndIsNoPartOfTheName()
    {
        writeFile(program->file("player.dat"), "\"Ann\"\r\n");
        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdCreatePlayer"), Qt::LeftButton);
        control<QLineEdit>(*screen, "txtNewPlayer")->setText("\u2003Ann\u00a0");
        QTest::mouseClick(control<QPushButton>(*screen, "cmdCreatePlayer"), Qt::LeftButton);
        QCOMPARE(readFile(program->file("player.dat")), QByteArray("\"Ann\"\r\n\"Ann\"\r\n"));
        QCOMPARE(program->messages.shown.size(), 1);
        QVERIFY(program->messages.shown[0].text.startsWith("Ann has been added to the players list.\r"));
    }

    // A name of blanks only is an empty entry, and an empty entry selects nothing.
    void blanksOnlyName()
    {
        openScreen();
        addByKeyboard("   ");
        QCOMPARE(program->messages.shown.size(), 1);
        QVERIFY(program->messages.shown[0].text.startsWith(" has been added to the players list.\r"));
        QCOMPARE(entries(control<QListWidget>(*screen, "List1")), QStringList{""});

        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        doubleClick(0);
        QVERIFY(screen->isVisible());
        QVERIFY(state().session().player().isEmpty());
        QVERIFY(!QFile::exists(program->file("CLASSIC.KSF")));
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("slash") << "../../etc/Ann";
        QTest::newRow("backslash") << "C:\\Ann";
        QTest::newRow("double quote") << "Ann \"Ace\" Lee";
        QTest::newRow("too long") << QString(245, 'a');
    }
    void refusedNames()
    {
        QFETCH(QString, typed);
        openScreen();
        addByKeyboard(typed);
        QCOMPARE(program->messages.shown.size(), 1);
        QCOMPARE(program->messages.shown[0].title, QString("Player Name Not Accepted"));
        QVERIFY(!QFile::exists(program->file("player.dat")));
        // The box stays open with the name, to be mended.
        QVERIFY(control<QLineEdit>(*screen, "txtNewPlayer")->isVisible());
        QCOMPARE(control<QLineEdit>(*screen, "txtNewPlayer")->text(), typed);
        QCOMPARE(screen->focusWidget(), control<QLineEdit>(*screen, "txtNewPlayer"));
        // And the list is offered again as soon as the box is closed.
        QVERIFY(control<QListWidget>(*screen, "List1")->isVisible());
        QVERIFY(control<QLabel>(*screen, "Label2")->isVisible());
        QVERIFY(control<QPushButton>(*screen, "cmdSelectNewPlayer")->isVisible());
    }

    void aRefusedNameLeavesTheListHiddenWhileItsBoxIsUp()
    {
        openScreen();
        program->messages.holdOpen = true;
        addByKeyboard(QStringLiteral("Ann/Lee"));
        QVERIFY(!control<QListWidget>(*screen, "List1")->isVisible());
        program->messages.closeLast();
        QVERIFY(control<QListWidget>(*screen, "List1")->isVisible());
        QVERIFY(control<QLabel>(*screen, "Label2")->isVisible());
    }

    // A name wider than the list is cut short with "…" and said whole in its tooltip.
    void aLongNameInTheListIsCutShort()
    {
        const QString longName = QString(200, QLatin1Char('M'));
        writeFile(program->file("player.dat"), "\"Ann\"\r\n\"" + longName.toLatin1() + "\"\r\n");
        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        QListWidget* list = control<QListWidget>(*screen, "List1");
        QCoreApplication::processEvents();  // the list lays its entries out
        QCOMPARE(entries(list), QStringList({"Ann", longName}));
        QCOMPARE(list->item(1)->toolTip(), longName);
        QCOMPARE(list->item(0)->toolTip(), QString());
        QVERIFY(list->visualItemRect(list->item(1)).width() <= list->viewport()->width());
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(list->textElideMode(), Qt::ElideRight);
    }

    // A double click on a name selects it; so do Return and keypad Enter on the name the keyboard
    // has reached, once "&Select A Player" (pressed from the keyboard too) has led it to the list.
    void selecting_data()
    {
        QTest::addColumn<qint64>("credits");  // -1: no record file yet
        QTest::addColumn<bool>("gameOffered");
        QTest::addColumn<QString>("cash");
        QTest::addColumn<int>("key");  // 0: a double click of the mouse
        QTest::newRow("new player") << qint64(-1) << false << "$0.00" << 0;
        QTest::newRow("79 credits") << qint64(79) << false << "$19.75" << 0;
        QTest::newRow("80 credits") << qint64(80) << true << "$20.00" << 0;
        QTest::newRow("Return") << qint64(80) << true << "$20.00" << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << qint64(-1) << false << "$0.00" << int(Qt::Key_Enter);
    }
    void selecting()
    {
        QFETCH(qint64, credits);
        QFETCH(bool, gameOffered);
        QFETCH(QString, cash);
        QFETCH(int, key);
        writeFile(program->file("player.dat"), "\"Zed\"\r\n\" Ann \"\r\n");
        if (credits >= 0)
            saveRecordOf("Ann", credits);
        openScreen();
        if (key == 0) {
            QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
            doubleClick(1);
        } else {
            QTRY_VERIFY(screen->isActiveWindow());
            QTest::keyClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), control<QListWidget>(*screen, "List1"));
            QCOMPARE(control<QListWidget>(*screen, "List1")->currentRow(), 0);
            QTest::keyClick(control<QListWidget>(*screen, "List1"), Qt::Key_Down);
            QTest::keyClick(control<QListWidget>(*screen, "List1"), Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }

        QCOMPARE(state().session().player(), QString(" Ann "));
        QCOMPARE(control<QLabel>(*start, "lblWhoisit")->text(), QString(" Ann "));
        QCOMPARE(state().session().record().credits(), qMax<qint64>(credits, 0));
        QCOMPARE(control<BlinkTimer>(*start, "Timer2")->isActive(), !gameOffered);
        QCOMPARE(control<BlinkTimer>(*start, "Timer3")->isActive(), gameOffered);
        QCOMPARE(control<QGroupBox>(*start, "Frame4")->isEnabled(), gameOffered);
        QVERIFY(control<QPushButton>(*start, "cmdCash")->isEnabled());
        QCOMPARE(control<QLabel>(*start, "lblCashonHand")->text(), cash);
        QVERIFY(!control<BlinkTimer>(*start, "Timer1")->isActive());
        QVERIFY(!screen || !screen->isVisible());
        QVERIFY(program->messages.shown.isEmpty());
        if (credits < 0) {
            QCOMPARE(readFile(program->file("AnnCLASSIC.KSF")), RecordFile::format(PlayerRecordTable()));
        }
    }

    // Names as an older roster holds them, in Latin-1, beside one in UTF-8 that looks the same:
    // each player finds exactly its own record, and the screen shows each name readably; the list
    // shows the bytes of the Latin-1 one that is read like the UTF-8 one as their codes.
    void eachPlayerOfAnOlderRosterHasItsOwnRecord()
    {
        writeFile(program->file("player.dat"), "\"Jos\xe9\"\r\n\"Jos\xe8\"\r\n\"Jos\xc3\xa9\"\r\n");
        const QString latinJose = NameBytes::decode("Jos\xe9");
        const QString latinJosee = NameBytes::decode("Jos\xe8");
        saveRecordOf(latinJose, 400);
        saveRecordOf(latinJosee, 120);
        const QByteArray josesRecord = readFile(RecordFile::path(latinJose));

        const QList<std::pair<int, qint64>> choices = {{0, 400}, {1, 120}, {2, 0}};
        for (const auto& [row, credits] : choices) {
            openScreen();
            QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
            QCOMPARE(entries(control<QListWidget>(*screen, "List1")),
                     (QStringList{"Jos\\xe9", "Jos\u00e8", "Jos\u00e9"}));
            doubleClick(row);
            QCOMPARE(state().session().record().credits(), credits);
            QCOMPARE(control<QLabel>(*start, "lblWhoisit")->text(),
                     row == 1 ? QStringLiteral("Jos\u00e8") : QStringLiteral("Jos\u00e9"));
            delete screen;
        }
        QCOMPARE(state().session().player(), QStringLiteral("Jos\u00e9"));  // the UTF-8 one, a new player
        QCOMPARE(readFile(RecordFile::path(latinJose)), josesRecord);
        QVERIFY(QFile::exists(program->file("Jos\u00e9CLASSIC.KSF")));  // its own, fresh record
        QVERIFY(program->messages.shown.isEmpty());
    }

    // Names that differ in their bytes never look alike in the list, and each has a record of its
    // own: one of them playing leaves the others' as they were. "Ann" twice is one player.
    void namesThatDifferAreToldApart()
    {
        writeFile(program->file("player.dat"), "\"Ann\"\r\n\"Ann\xc2\xa0\"\r\n\"Ann\xe2\x80\x83\"\r\n"
                                               "\"A\x81\"\r\n\"A\x8d\"\r\n\"A\x8f\"\r\n\"A\x90\"\r\n\"A\x9d\"\r\n"
                                               "\"\xa0\"\r\n\"Ann\"\r\n");
        saveRecordOf("Ann", 400);
        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        QCOMPARE(entries(control<QListWidget>(*screen, "List1")),
                 (QStringList{"Ann", "Ann\\u00a0", "Ann\\u2003", "A\\x81", "A\\x8d", "A\\x8f", "A\\x90", "A\\x9d",
                              "\\xa0", "Ann"}));

        doubleClick(1);
        QTRY_VERIFY(!screen);
        QCOMPARE(control<QLabel>(*start, "lblWhoisit")->text(), QStringLiteral("Ann\\u00a0"));
        QCOMPARE(state().session().record().credits(), 400);  // the record an older version shared
        state().session().setCell(1, 33, 7);

        const QList<std::pair<int, qint64>> choices = {{0, 400}, {2, 400}, {3, 0}, {4, 0}, {8, 0}, {1, 7}, {9, 400}};
        for (const auto& [row, credits] : choices) {
            openScreen();
            QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
            doubleClick(row);
            QTRY_VERIFY(!screen);
            QCOMPARE(state().session().record().credits(), credits);
            state().session().setCell(1, 33, credits + row);
        }
        QCOMPARE(state().session().player(), QStringLiteral("Ann"));
        QVERIFY(program->messages.shown.isEmpty());
    }

    void emptySelectionChangesNothing()
    {
        writeFile(program->file("player.dat"), "\"Ann\"\r\n\"\"\r\n\"  \"\r\n");
        state().session().setPlayer("Bob");
        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        doubleClick(-1);                                                          // nothing selected yet
        doubleClick(2);                                                           // blanks alone
        doubleClick(1);                                                           // the empty entry
        QTest::keyClick(control<QListWidget>(*screen, "List1"), Qt::Key_Return);  // the empty entry from the keyboard
        QVERIFY(screen->isVisible());
        QCOMPARE(state().session().player(), QString("Bob"));
        QVERIFY(control<BlinkTimer>(*start, "Timer1")->isActive());
        QVERIFY(!control<QPushButton>(*start, "cmdCash")->isEnabled());
        QCOMPARE(QDir(program->folder()).entryList(QDir::Files), QStringList{"player.dat"});
    }

    // A name that reached the roster by hand is refused at selection; nothing is written anywhere.
    void refusedAtSelection()
    {
        QDir folder(program->folder());
        QVERIFY(folder.mkdir("inside"));
        ProgramFolder::setPath(folder.filePath("inside"));
        writeFile(folder.filePath("inside/player.dat"), "\"../Ann\"\r\n");
        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        doubleClick(0);
        QCOMPARE(program->messages.shown.size(), 1);
        QCOMPARE(program->messages.shown[0].title, QString("Player Name Not Accepted"));
        QVERIFY(screen->isVisible());
        QVERIFY(state().session().player().isEmpty());
        QVERIFY(control<QLabel>(*start, "lblWhoisit")->text().isEmpty());
        QCOMPARE(folder.entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(folder.filePath("inside")).entryList(QDir::Files), QStringList{"player.dat"});
    }

    // The previous player stays when a damaged record can be neither read nor kept aside.
    void abandonedSelectionKeepsThePreviousPlayer()
    {
        const QString longName(231, 'a');
        writeFile(program->file("player.dat"), "\"" + longName.toUtf8() + "\"\r\n");
        writeFile(RecordFile::path(longName), "1 2 3");
        // Every name a kept copy may take is taken.
        writeFile(RecordFile::path(longName) + ".damaged", "kept");
        for (int n = 1; n <= 1000; ++n)
            writeFile(RecordFile::path(longName) + ".damaged." + QString::number(n), "kept");
        state().session().setPlayer("Bob");
        start->showPlayerName("Bob");
        state().session().setCell(1, 33, 123);
        const PlayerRecordTable bobs = state().session().record();
        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        doubleClick(0);
        QCOMPARE(program->messages.shown.size(), 1);
        QCOMPARE(program->messages.shown[0].title, QString("The Record Could Not Be Read"));
        QVERIFY(screen->isVisible());
        QCOMPARE(state().session().player(), QString("Bob"));
        QCOMPARE(control<QLabel>(*start, "lblWhoisit")->text(), QString("Bob"));
        QCOMPARE(state().session().record(), bobs);
        QCOMPARE(readFile(RecordFile::path(longName)), QByteArray("1 2 3"));
    }

    void waysOutChangeNothing_data()
    {
        QTest::addColumn<bool>("byWindow");
        QTest::newRow("Exit") << false;
        QTest::newRow("window closed") << true;
    }
    void waysOutChangeNothing()
    {
        QFETCH(bool, byWindow);
        writeFile(program->file("player.dat"), "\"Ann\"\r\n");
        openScreen();
        QTest::mouseClick(control<QPushButton>(*screen, "cmdSelectNewPlayer"), Qt::LeftButton);
        control<QListWidget>(*screen, "List1")->setCurrentRow(0);
        if (byWindow)
            screen->close();
        else
            QTest::mouseClick(control<QPushButton>(*screen, "cmdExit"), Qt::LeftButton);
        QVERIFY(!screen || !screen->isVisible());
        QVERIFY(state().session().player().isEmpty());
        QVERIFY(control<BlinkTimer>(*start, "Timer1")->isActive());
        QCOMPARE(QDir(program->folder()).entryList(QDir::Files), QStringList{"player.dat"});
    }

    // What follows the box must still run: the screen does not go while it is up.
    void staysWhileItsBoxIsUp()
    {
        openScreen();
        program->messages.holdOpen = true;
        addByKeyboard("Ann");
        screen->close();
        QVERIFY(screen && screen->isVisible());
        program->messages.closeLast();
        QCOMPARE(entries(control<QListWidget>(*screen, "List1")), QStringList{"Ann"});
        screen->close();
        QVERIFY(!screen || !screen->isVisible());
    }
};

QTEST_MAIN(TestPlayerScreen)
#include "test_player_screen.moc"
