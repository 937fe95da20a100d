#include "CardControls.h"
#include "QuitLoop.h"
#include "TestFiles.h"
#include "TestSeams.h"

#include "app/Startup.h"
#include "app/frmSplash.h"
#include "app/frmStart.h"
#include "game/frmCard.h"
#include "help/frmhelp.h"
#include "history/CreditsChart.h"
#include "history/frmRecall.h"
#include "players/frmPlayer.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/SoundSwitch.h"
#include "system/ProgramFolder.h"
#include "system/TerminationSignals.h"
#include "core/RecordFile.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <csignal>
#include <optional>

namespace {

// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

QString colourOf(QLabel* label)
{
    return Controls::textColor(label) == QColor(Qt::black) ? QStringLiteral("k") : QStringLiteral("b");
}

}  // namespace

class TestStart : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<frmStart> start;

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        start = startUp(program->state);
    }
    void cleanup()
    {
        start.reset();
        program.reset();
    }

    void startsOnTheFirstHint()
    {
        QCOMPARE(start->windowTitle(), QStringLiteral(" Vantaro by Quorvan"));
        QVERIFY(control<BlinkTimer>(*start, "Timer1")->isActive());
        QVERIFY(!control<BlinkTimer>(*start, "Timer2")->isActive()
                && !control<BlinkTimer>(*start, "Timer3")->isActive());
        QVERIFY(!control<QPushButton>(*start, "cmdCash")->isEnabled());
        QVERIFY(!control<QGroupBox>(*start, "Frame4")->isEnabled());
        QCOMPARE(control<QLabel>(*start, "lblCashonHand")->text(), QStringLiteral("$0.00"));
        QCOMPARE(control<PictureBox>(*start, indexed("Image2", 0))->pictureId(), QStringLiteral("CLASSIC"));
        QCOMPARE(control<PictureBox>(*start, "Image1")->pictureId(), QStringLiteral("HELP"));
    }

    // The splash is on the screen before the start screen loads, and is painted for it once.
    void theSplashIsPaintedOnceBeforeTheStartScreenLoads()
    {
        frmSplash splash;
        PaintCounter counter;
        splash.installEventFilter(&counter);
        splash.showPainted();
        QVERIFY(splash.isVisible());
        QCOMPARE(counter.paints, 1);
    }

    // Painted once the screen is up, for the window list.
    void theWindowCarriesTheGameIcon()
    {
        QTRY_VERIFY(!start->windowIcon().isNull());
        QCOMPARE(start->windowIcon().availableSizes().value(0), QSize(64, 64));
    }

    // The keyboard starts at the step that blinks, so a stray Space opens the player screen and
    // never quits; the focused button wears a dark frame the others do not.
    void theKeyboardStartsAtTheBlinkingStep()
    {
        start->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(start.get()));
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(*start, "cmdPlayer"));
        const QImage focused = control<QPushButton>(*start, "cmdPlayer")->grab().toImage();
        const QImage other = control<QPushButton>(*start, "cmdExit")->grab().toImage();
        const int middle = focused.height() / 2;
        QCOMPARE(focused.pixelColor(1, middle), QColor(Qt::black));
        QCOMPARE(focused.pixelColor(focused.width() - 2, middle), QColor(Qt::black));
        QVERIFY(other.pixelColor(1, middle) != QColor(Qt::black));

        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(start->findChild<frmPlayer*>());
        QVERIFY(start->isVisible());
        QCOMPARE(quitting.size(), 0);
    }

    // Black for five ticks, blue for five, the count shared with the game screen's blink. The
    // timer wakes only for the ticks that change the colour, and runs the ticks it slept through
    // then: what the label shows at each 100 ms tick is the same.
    // M on the start screen mutes the game, and the speaker beside its HELP says so; the game
    // screen's speaker shows it when the game is chosen, and the start screen's on the way back.
    void theKeyMMutesFromTheStartScreen()
    {
        QCOMPARE(control<SoundSwitch>(*start, "imgSound")->pictureId(), QStringLiteral("SPEAKER"));
        start->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(start.get()));  // M is the window's key
        QTest::keyClick(start.get(), Qt::Key_M);
        QVERIFY(program->state.sounds().isMuted());
        QCOMPARE(control<SoundSwitch>(*start, "imgSound")->pictureId(), QStringLiteral("MUTED"));
        QCOMPARE(control<SoundSwitch>(*start, "imgSound")->accessibleName(), QStringLiteral("Sound off"));
        start->startGame(0);
        QCOMPARE(control<SoundSwitch>(*start->gameScreen(), "imgSound")->pictureId(), QStringLiteral("MUTED"));
        start->gameScreen()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(start->gameScreen()));
        QTest::keyClick(start->gameScreen(), Qt::Key_M);
        QVERIFY(!program->state.sounds().isMuted());
        start->gameScreen()->round().press(Round::Exit);
        QCOMPARE(control<SoundSwitch>(*start, "imgSound")->pictureId(), QStringLiteral("SPEAKER"));
        QTest::mouseClick(control<SoundSwitch>(*start, "imgSound"), Qt::LeftButton);
        QVERIFY(program->state.sounds().isMuted());
    }

    // Return and keypad Enter press the control that has the focus, as Space does: the steps'
    // buttons, the game plaques and the pictures.
    void returnPressesTheFocusedControl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::newRow("Select a Player, Return") << "cmdPlayer" << int(Qt::Key_Return);
        QTest::newRow("Select a Player, keypad Enter") << "cmdPlayer" << int(Qt::Key_Enter);
        QTest::newRow("a game plaque") << "Image2" << int(Qt::Key_Return);
        QTest::newRow("HELP") << "Image1" << int(Qt::Key_Return);
        QTest::newRow("the speaker") << "imgSound" << int(Qt::Key_Enter);
    }
    void returnPressesTheFocusedControl()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        program->state.session().setCell(1, 33, 400);
        control<QGroupBox>(*start, "Frame4")->setEnabled(true);
        start->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(start.get()));
        QWidget* focused = name == QLatin1String("cmdPlayer")
                               ? static_cast<QWidget*>(control<QPushButton>(*start, "cmdPlayer"))
                           : name == QLatin1String("Image2") ? control<PictureBox>(*start, indexed("Image2", 1))
                           : name == QLatin1String("Image1") ? control<PictureBox>(*start, "Image1")
                                                             : control<SoundSwitch>(*start, "imgSound");
        focused->setFocus();
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        if (name == QLatin1String("cmdPlayer"))
            QVERIFY(start->findChild<frmPlayer*>());
        else if (name == QLatin1String("Image2"))
            QVERIFY(start->gameScreen() && start->gameScreen()->isVisible());
        else if (name == QLatin1String("Image1"))
            QVERIFY(start->findChild<frmhelp*>());
        else
            QVERIFY(program->state.sounds().isMuted());
        QCOMPARE(quitting.size(), 0);  // Return never quits
    }

    void hintBlinksBlackThenBlue()
    {
        program->state.blink().setCount(0);
        control<BlinkTimer>(*start, "Timer1")->start();
        QString seen;
        int nextWake = control<BlinkTimer>(*start, "Timer1")->interval() / 100;
        QList<int> wakes;
        for (int tick = 1; tick <= 21; ++tick) {
            if (tick == nextWake) {
                control<BlinkTimer>(*start, "Timer1")->wake();
                wakes << tick;
                nextWake = tick + control<BlinkTimer>(*start, "Timer1")->interval() / 100;
            }
            seen += colourOf(control<QLabel>(*start, "lblinfo1"));
        }
        QCOMPARE(seen, QStringLiteral("kkkkkkbbbbbkkkkkbbbbb"));  // at 5 the colour stays
        QCOMPARE(wakes, (QList<int>{1, 2, 7, 12, 17}));
        QCOMPARE(program->state.blink().count(), 7);  // seventeen ticks from 0: 1..10, then 1..7
    }

    void theFirstOfTwoTimersStopsTheOther()
    {
        control<BlinkTimer>(*start, "Timer3")->start();
        control<BlinkTimer>(*start, "Timer2")->start();
        Controls::setTextColor(control<QLabel>(*start, "lblinfo2"), QColor(0, 0, 255));
        program->state.blink().setCount(7);
        QMetaObject::invokeMethod(control<BlinkTimer>(*start, "Timer3"), "timeout", Qt::DirectConnection);
        QVERIFY(!control<BlinkTimer>(*start, "Timer1")->isActive()
                && !control<BlinkTimer>(*start, "Timer2")->isActive());
        QVERIFY(control<BlinkTimer>(*start, "Timer3")->isActive());
        QCOMPARE(colourOf(control<QLabel>(*start, "lblinfo2")),
                 QStringLiteral("k"));  // only the labels above are reset
        QCOMPARE(colourOf(control<QLabel>(*start, "lblinfo3")), QStringLiteral("b"));
    }

    void activationWithoutCreditsBlinksTheATMHint()
    {
        start->activationCheck();
        QVERIFY(!control<BlinkTimer>(*start, "Timer2")->isActive());  // no player yet
        program->state.session().setPlayer(QStringLiteral("Ann"));
        QCOMPARE(control<QLabel>(*start, "lblWhoisit")->text(), QStringLiteral("Ann"));  // the screen follows
        start->activationCheck();
        QVERIFY(control<BlinkTimer>(*start, "Timer2")->isActive());
    }

    void gameStartRestoresSpeedAndBet_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("bet");
        QTest::addColumn<QString>("fast");
        QTest::addColumn<QString>("speedName");
        QTest::addColumn<QString>("coins");
        QTest::addColumn<bool>("upShown");
        QTest::addColumn<bool>("downShown");
        QTest::newRow("never set") << "Classic Keno" << 0 << 0 << "3"
                                   << "Medium"
                                   << "1" << true << true;
        QTest::newRow("speed 3, bet 1") << "Keno Wild" << 3 << 1 << "3"
                                        << "Medium"
                                        << "1" << true << false;
        QTest::newRow("speed 5, bet 8") << "Keno Wild" << 5 << 8 << "5"
                                        << "Fastest"
                                        << "8" << false << true;
        QTest::newRow("speed 1, bet 4") << "Classic Keno" << 1 << 4 << "1"
                                        << "Slowest"
                                        << "4" << true << true;
        QTest::newRow("damaged bet") << "Classic Keno" << 2 << 500 << "2"
                                     << "Slower"
                                     << "8" << false << true;
    }
    void gameStartRestoresSpeedAndBet()
    {
        QFETCH(QString, title);
        QFETCH(int, speed);
        QFETCH(int, bet);
        QFETCH(QString, fast);
        QFETCH(QString, speedName);
        QFETCH(QString, coins);
        QFETCH(bool, upShown);
        QFETCH(bool, downShown);
        program->state.session().setCell(1, 33, 400);
        program->state.session().setCell(2, 33, speed);
        program->state.session().setCell(3, 33, bet);
        control<BlinkTimer>(*start, "Timer1")->start();
        start->startGame(title == QLatin1String("Classic Keno") ? 0 : 1);
        frmCard* card = start->gameScreen();
        QCOMPARE(caption(*card, "lblTitle")->text(), title);
        QVERIFY(start->isHidden());
        QVERIFY(!card->isHidden());
        QVERIFY(!control<BlinkTimer>(*start, "Timer1")->isActive() && !control<BlinkTimer>(*start, "Timer2")->isActive()
                && !control<BlinkTimer>(*start, "Timer3")->isActive());
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000400"));
        QCOMPARE(caption(*card, "fast")->text(), fast);
        QCOMPARE(caption(*card, "lblSpeed")->text(), speedName);
        QCOMPARE(caption(*card, "coinsPlayed")->text(), coins);
        QCOMPARE(!picture(*card, indexed("Image2", 0))->isHidden(), upShown);
        QCOMPARE(!picture(*card, indexed("Image2", 1))->isHidden(), downShown);
    }

    void exitOfTheGameReturnsWithTheCash()
    {
        program->state.session().setCell(1, 33, 400);
        start->startGame(0);
        QPointer<frmCard> card = start->gameScreen();
        card->round().toggle(1);
        card->round().toggle(2);
        card->round().press(Round::Exit);
        QVERIFY(!start->isHidden());
        QVERIFY(control<BlinkTimer>(*start, "Timer3")->isActive());
        QCOMPARE(control<QLabel>(*start, "lblCashonHand")->text(), QStringLiteral("$100.00"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!card);
        // The next game starts from a fresh card.
        start->startGame(1);
        QCOMPARE(start->gameScreen()->round().card().PickCount, 0);
        QCOMPARE(tile(*start->gameScreen(), 1)->pictureId(), QStringLiteral("1"));
    }

    void helpOpensOverTheScreenClicked()
    {
        writeFile(program->file(QStringLiteral("set1.rtf")), "{\\rtf1\\ansi Welcome}");
        program->state.session().setPlayer(QStringLiteral("Ann"));  // with no credits
        QTest::mouseClick(control<PictureBox>(*start, "Image1"), Qt::LeftButton);
        auto* overStart = start->findChild<frmhelp*>();
        QVERIFY(overStart);
        QVERIFY(overStart->isModal() || overStart->windowModality() != Qt::NonModal);
        QVERIFY(control<QTextEdit>(*overStart, "rtb")->toPlainText().contains(QStringLiteral("Welcome")));
        QVERIFY(!control<BlinkTimer>(*start, "Timer2")->isActive());
        control<QPushButton>(*overStart, "cmdExit")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!start->findChild<frmhelp*>());
        QVERIFY(control<BlinkTimer>(*start, "Timer2")->isActive());  // the start screen is active again: its check ran

        program->state.session().setCell(1, 33, 80);
        start->startGame(0);
        frmCard* card = start->gameScreen();
        QTest::mouseClick(picture(*card, "Image3"), Qt::LeftButton);
        QCOMPARE(picture(*card, "Image3")->pictureId(), QStringLiteral("HELP"));  // pressed, then raised again
        QVERIFY(card->findChild<frmhelp*>());
    }

    // RECALL on the game screen opens the recall of the player's kept games modal over it, on the
    // last game saved; the record's loans tell its credits chart that the first game began with one.
    void recallOpensOverTheGameScreen()
    {
        program->state.session().setPlayer(QStringLiteral("Ann"));
        program->state.session().setCell(1, 33, 80);
        program->state.session().setCell(4, 33, 80);  // the $20 borrowed before the first game
        start->startGame(1);
        frmCard* card = start->gameScreen();
        QVERIFY(program->state.history(card).isEmpty());
        PlayedGame game;
        game.variant = QStringLiteral("Keno Wild");
        game.bet = 1;
        game.picks = {1, 2};
        game.creditsAfter = 79;
        program->state.session().setCell(1, 33, 79);
        program->state.saveGameSoon(card, game);
        QTest::mouseClick(picture(*card, "imgRecall"), Qt::LeftButton);
        auto* recall = card->findChild<frmRecall*>();
        QVERIFY(recall && recall->isVisible());
        QCOMPARE(recall->windowModality(), Qt::WindowModal);
        QCOMPARE(control<QLabel>(*recall, "lblPosition")->text(), QStringLiteral("Game 1 of 1"));
        QCOMPARE(control<QLabel>(*recall, "lblCredits")->text(), QStringLiteral("79"));
        control<QPushButton>(*recall, "cmdCredits")->click();
        const QList<CreditsPoint> series = control<CreditsChart>(*recall, "picCredits")->series();
        QCOMPARE(series.size(), 1);
        QCOMPARE(series.first().borrowed, 80);
        control<QPushButton>(*recall, "cmdDone")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!card->findChild<frmRecall*>());
        program->state.waitForSaves();
    }

    // Before a player is chosen there is no one's record to keep: leaving writes no file at all.
    void noFileWithoutAPlayer_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Quit Game") << "quit";
        QTest::newRow("window closed") << "close";
        QTest::newRow("EXIT of a game screen") << "exit";
    }
    void noFileWithoutAPlayer()
    {
        QFETCH(QString, way);
        if (way == QLatin1String("quit")) {
            control<QPushButton>(*start, "cmdExit")->click();
        } else if (way == QLatin1String("close")) {
            start->close();
        } else {
            start->startGame(0);
            start->gameScreen()->round().press(Round::Exit);
            start->quit();
        }
        program->state.waitForSaves();
        QCOMPARE(QDir(program->folder()).entryList(QDir::Files), QStringList());
        QVERIFY(program->messages.shown.isEmpty());
    }

    void closingTheWindowIsQuitting()
    {
        program->state.session().setPlayer(QStringLiteral("Ann"));
        program->state.session().setCell(1, 33, 80);
        start->close();
        PlayerRecordTable saved;
        QCOMPARE(loadRecord(saved, QStringLiteral("Ann")).status, LoadStatus::Loaded);
        QCOMPARE(saved(1, 33), 80);
    }

    void aTerminationSignalSavesAsQuitDoes()
    {
        program->state.session().setPlayer(QStringLiteral("Ann"));
        program->state.session().setCell(1, 33, 120);
        const TerminationSignals termination;
        QObject::connect(&termination, &TerminationSignals::received, [this] { start->quitOnSignal(); });
        ::raise(SIGTERM);
        QTRY_VERIFY(QFile::exists(program->file(QStringLiteral("AnnCLASSIC.KSF"))));
        PlayerRecordTable saved;
        QCOMPARE(loadRecord(saved, QStringLiteral("Ann")).status, LoadStatus::Loaded);
        QCOMPARE(saved(1, 33), 120);
    }

    // Quitting is never silently without the record: the user is asked, and may stay.
    void aFailedSaveAsksBeforeQuitting_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("a folder in the way") << false;
        QTest::newRow("a full disk") << true;
    }
    void aFailedSaveAsksBeforeQuitting()
    {
        QFETCH(bool, diskFull);
        program->state.session().setPlayer(QStringLiteral("Ann"));
        const QString file = program->file(QStringLiteral("AnnCLASSIC.KSF"));
        if (diskFull)
            writeFile(file, "the record before");
        else
            QDir(program->folder()).mkdir(QStringLiteral("AnnCLASSIC.KSF"));
        program->messages.answerYes = false;
        std::optional<DiskFullAfter> full;
        if (diskFull)
            full.emplace(10);
        start->quit();
        QCOMPARE(program->messages.shown.size(), 1);
        QVERIFY(program->messages.shown[0].question);
        QVERIFY(program->messages.shown[0].text.contains(QStringLiteral("AnnCLASSIC.KSF")));
        QVERIFY(program->messages.shown[0].text.endsWith(QStringLiteral("Quit without saving it?")));
        start->quit();  // stayed: a second try asks again
        QCOMPARE(program->messages.shown.size(), 2);
        full.reset();
        if (diskFull)
            QCOMPARE(readFile(file), QByteArray("the record before"));
    }

    // Where no players' folder can be had, leaving asks about no save that cannot be made: Quit,
    // and the window closed, say in a box that nothing of the sitting was kept, and the program
    // ends once it is closed; a termination signal, with no one to ask, ends it at once. No file.
    void aSittingInMemoryEndsSayingNothingWasKept_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("player");
        QTest::newRow("Quit Game, no player yet") << "quit" << false;
        QTest::newRow("Quit Game, a player chosen") << "quit" << true;
        QTest::newRow("window closed, a player chosen") << "close" << true;
        QTest::newRow("a termination signal") << "signal" << true;
    }
    void aSittingInMemoryEndsSayingNothingWasKept()
    {
        QFETCH(QString, way);
        QFETCH(bool, player);
        start.reset();
        const ProgramFolder::Choice nowhere = ProgramFolder::choose(program->folder(), true, true, {}, {});
        ProgramFolder::setChoice(nowhere);
        start = startUp(program->state, nowhere);
        QCOMPARE(program->messages.shown.size(), 1);
        program->messages.shown.clear();
        if (player) {
            program->state.session().setPlayer(QStringLiteral("Ann"));
            start->showPlayerName(QStringLiteral("Ann"));
            program->state.session().setCell(1, 33, 80);
        }
        program->messages.holdOpen = true;
        const int ended = runUntilQuit(*start, [this, way] {
            if (way == QLatin1String("signal")) {
                start->quitOnSignal();
                return;
            }
            if (way == QLatin1String("quit"))
                QTest::mouseClick(control<QPushButton>(*start, "cmdExit"), Qt::LeftButton);
            else
                start->close();
            // Up until it is closed.
            QCOMPARE(program->messages.shown.size(), 1);
            QVERIFY(start->isVisible());
            program->messages.closeLast();
        });
        QCOMPARE(ended, 0);
        if (way == QLatin1String("signal")) {
            QVERIFY(program->messages.shown.isEmpty());
        } else {
            QCOMPARE(program->messages.shown.size(), 1);
            QVERIFY(!program->messages.shown[0].question);
            QCOMPARE(program->messages.shown[0].title, QStringLiteral("Nothing Was Kept"));
        }
        program->state.waitForSaves();
        QCOMPARE(QDir(program->folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        ProgramFolder::setChoice({});
    }
};

QTEST_MAIN(TestStart)
#include "test_start.moc"
