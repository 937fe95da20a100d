// A whole sitting from the keyboard alone, on the real screens: a player created and chosen from
// the list with Return, $20 from the ATM, "Classic Keno" chosen with Return, numbers picked with
// the arrows and Space, a game played with Return and its count-up cut short with Space, another
// game, the statistics and the help there and back with Escape, the card's own keys (M, R and the
// recall, the arrows, Q), EXIT with Return (no game is played by it) and Quit. At every step the
// focus is where the next key needs it, and visible.
//
// Run on the offscreen platform with the rest of the suite, and under X11 with a window manager
// (tests/e2e/x11_session.sh), where the keys go through the X server and the window manager decides
// which window has them, and without one, where only the game gives its screens the keyboard.
// There, with VANTARO_ROAD_SHOTS set to a folder, a screenshot of each step is kept in it.

#include "CardControls.h"
#include "DesktopInput.h"
#include "TestFiles.h"
#include "TestSteps.h"
#include "support/TestSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "bank/frmCashMachine.h"
#include "core/RecordFile.h"
#include "game/frmCard.h"
#include "help/frmhelp.h"
#include "history/frmRecall.h"
#include "players/frmPlayer.h"
#include "stats/frmStats.h"
#include "widgets/PictureBox.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

// Nineteen numbers that miss the picks 1 and 2.
QList<int> misses(int count)
{
    QList<int> balls;
    for (int b = 41; balls.size() < count; ++b)
        balls << b;
    return balls;
}

// What a failure names: the control's kind, its name for a screen reader or text, its screen.
QString describe(const QWidget* control)
{
    if (!control)
        return QStringLiteral("nothing");
    QString name = control->accessibleName();
    if (const auto* button = qobject_cast<const QPushButton*>(control); button && name.isEmpty())
        name = button->text();
    return QStringLiteral("%1 \"%2\" on %3")
        .arg(QLatin1String(control->metaObject()->className()), name,
             QLatin1String(control->window()->metaObject()->className()));
}

}  // namespace

class TestKeyboardRoad : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<frmStart> start;
    int shots = 0;

    // The screen as the player sees it now, kept where VANTARO_ROAD_SHOTS says (X11 only).
    void shot(const char* step)
    {
        const QString folder = qEnvironmentVariable("VANTARO_ROAD_SHOTS");
        if (folder.isEmpty() || !DesktopInput::onX11())
            return;
        QCoreApplication::processEvents();
        QDir().mkpath(folder);
        const QString name = QStringLiteral("%1-%2.png").arg(++shots, 2, 10, QLatin1Char('0')).arg(QLatin1String(step));
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name));
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QVERIFY2(DesktopInput::press(key, modifiers), "the key did not reach the game");
    }

    // The keyboard is on that control, in the window that is active.
    void focusIs(QWidget* control)
    {
        QVERIFY(control);
        // Offscreen there is no window manager to give the screen a closed window leaves for
        // the keyboard again: it is asked for here instead.
        if (!DesktopInput::onX11() && !DesktopInput::onWayland() && !control->window()->isActiveWindow())
            control->window()->activateWindow();
        QTRY_VERIFY2_WITH_TIMEOUT(control->window()->isActiveWindow(), qPrintable(describe(control)), 10000);
        QTRY_VERIFY2(QApplication::focusWidget() == control,
                     qPrintable(describe(QApplication::focusWidget()) + " has the keyboard, not " + describe(control)));
        QVERIFY(control->isVisible());
    }

    // Tab (or Shift+Tab) until the keyboard is on that control; it must be reached.
    void tabTo(QWidget* control, bool backwards = false)
    {
        for (int presses = 0; presses < 30 && QApplication::focusWidget() != control; ++presses)
            STEP(key(backwards ? Qt::Key_Backtab : Qt::Key_Tab));
        focusIs(control);
    }

    void createAndChoosePlayer()
    {
        QVERIFY(start->isVisible());
        STEP(focusIs(control<QPushButton>(*start, "cmdPlayer")));
        shot("start");

        STEP(key(Qt::Key_Space));
        QPointer<frmPlayer> players = shownWindow<frmPlayer>();
        QVERIFY(players);
        STEP(focusIs(control<QPushButton>(*players, "cmdSelectNewPlayer")));
        shot("players");
        STEP(key(Qt::Key_Tab));
        STEP(focusIs(control<QPushButton>(*players, "cmdCreatePlayer")));
        STEP(key(Qt::Key_Return));
        STEP(focusIs(control<QLineEdit>(*players, "txtNewPlayer")));
        QVERIFY(DesktopInput::type(QStringLiteral("Zoe")));
        QTRY_COMPARE(control<QLineEdit>(*players, "txtNewPlayer")->text(), QStringLiteral("Zoe"));
        STEP(key(Qt::Key_Return));  // on to "&Add New Player"
        STEP(focusIs(control<QPushButton>(*players, "cmdCreatePlayer")));
        shot("name typed");
        STEP(key(Qt::Key_Return));
        QCOMPARE(readFile(program->file("player.dat")), QByteArray("\"Zoe\"\r\n"));
        STEP(focusIs(control<QPushButton>(*players, "cmdSelectNewPlayer")));

        STEP(key(Qt::Key_Return));
        STEP(focusIs(control<QListWidget>(*players, "List1")));
        STEP(key(Qt::Key_Down));
        shot("the list");
        STEP(key(Qt::Key_Return));
        QTRY_VERIFY(!players || !players->isVisible());
        QCOMPARE(program->state.session().player(), QStringLiteral("Zoe"));
        // On to the step that blinks now: the ATM.
        STEP(focusIs(control<QPushButton>(*start, "cmdCash")));
        shot("player chosen");
    }

    void takeCash()
    {
        STEP(key(Qt::Key_Return));
        QPointer<frmCashMachine> teller = shownWindow<frmCashMachine>();
        QVERIFY(teller);
        STEP(focusIs(control<QPushButton>(*teller, "cmdone")));
        shot("teller");
        STEP(key(Qt::Key_Return));  // "Get Some Cash"
        QCOMPARE(control<QLabel>(*teller, "lblone")->text().trimmed(), QStringLiteral("<---- $20"));
        STEP(key(Qt::Key_Return));  // $20
        QCOMPARE(program->state.session().record().credits(), 80);
        STEP(focusIs(control<QPushButton>(*teller, "cmdone")));
        STEP(key(Qt::Key_Escape));  // Cancel
        QCOMPARE(control<QLabel>(*teller, "lbldone")->text().trimmed(), QStringLiteral("<---- I Am Done For Now"));
        STEP(key(Qt::Key_Escape));  // done
        QTRY_VERIFY(!teller || !teller->isVisible());
        // On to the game choice.
        STEP(focusIs(control<PictureBox>(*start, indexed("Image2", 0))));
        shot("cash taken");
    }

    void playTwoGames(frmCard& card)
    {
        STEP(focusIs(tile(card, 1)));
        QCOMPARE(card.round().card().bet, 8);
        shot("the card");
        STEP(key(Qt::Key_Space));
        STEP(key(Qt::Key_Right));
        STEP(key(Qt::Key_Space));
        QCOMPARE(card.round().card().PickCount, 2);
        QVERIFY(card.round().offers(Round::Play));
        shot("picked");

        // Both picks hit: 120 credits to count up, a credit every 35 ms; Space adds the rest.
        program->random.scriptBalls(QList<int>{1, 2} + misses(18));
        STEP(key(Qt::Key_Return));
        QCOMPARE(caption(card, "lblDrawing")->text(), QStringLiteral("Winner Paid............. 120"));
        QVERIFY(card.round().isCountingUp());
        STEP(key(Qt::Key_Space));
        QVERIFY(!card.round().isCountingUp());
        QCOMPARE(caption(card, "credits")->text(), QStringLiteral("0000192"));
        STEP(focusIs(actionButton(card, Round::Play)));
        shot("after a game");

        program->random.scriptBalls(misses(20));
        STEP(key(Qt::Key_Return));
        QCOMPARE(caption(card, "lblDrawing")->text(), QStringLiteral("   Game Over "));
        QCOMPARE(caption(card, "credits")->text(), QStringLiteral("0000184"));
        STEP(focusIs(actionButton(card, Round::Play)));
    }

    void statisticsAndBack(frmCard& card)
    {
        STEP(tabTo(actionButton(card, Round::Stats), true));
        STEP(key(Qt::Key_Return));
        QPointer<frmStats> stats = shownWindow<frmStats>();
        QVERIFY(stats);
        QCOMPARE(stats->shownView(), 2);
        STEP(focusIs(control<QPushButton>(*stats, "cmd2")));
        shot("statistics");
        STEP(key(Qt::Key_Escape));
        QTRY_VERIFY(!stats);
        STEP(focusIs(actionButton(card, Round::Stats)));
        shot("back from the statistics");
    }

    void helpAndBack(frmCard& card)
    {
        STEP(tabTo(picture(card, "Image3")));
        STEP(key(Qt::Key_Return));
        QPointer<frmhelp> help = shownWindow<frmhelp>();
        QVERIFY(help);
        STEP(focusIs(control<QTextEdit>(*help, "rtb")));
        shot("help");
        STEP(key(Qt::Key_Escape));
        QTRY_VERIFY(!help || !help->isVisible());
        STEP(focusIs(picture(card, "Image3")));
        shot("back from the help");
    }

    // The card's own keys from wherever the keyboard is on the screen: M mutes and unmutes, R
    // opens the recall (whose arrows step through the games), EDIT leads back to the card, where
    // the arrows move and Q picks for the player.
    void cardKeys(frmCard& card)
    {
        STEP(key(Qt::Key_M));
        QVERIFY(program->state.sounds().isMuted());
        STEP(key(Qt::Key_M));
        QVERIFY(!program->state.sounds().isMuted());

        STEP(key(Qt::Key_R));
        QPointer<frmRecall> recall = shownWindow<frmRecall>();
        QVERIFY(recall);
        // On the last game kept, the way back; at the first, the way forth.
        STEP(focusIs(control<QPushButton>(*recall, "cmdPrevious")));
        const QString last = control<QLabel>(*recall, "lblPosition")->text();
        STEP(key(Qt::Key_Left));
        QVERIFY2(control<QLabel>(*recall, "lblPosition")->text() != last, qPrintable(last));
        STEP(focusIs(control<QPushButton>(*recall, "cmdNext")));
        shot("recall");
        STEP(key(Qt::Key_Escape));
        QTRY_VERIFY(!recall || !recall->isVisible());
        STEP(focusIs(picture(card, "Image3")));

        STEP(tabTo(actionButton(card, Round::Edit), true));
        STEP(key(Qt::Key_Return));
        STEP(focusIs(tile(card, 2)));
        STEP(key(Qt::Key_Down));
        STEP(focusIs(tile(card, 12)));
        STEP(key(Qt::Key_Space));
        QCOMPARE(card.round().card().PickCount, 3);
        shot("moved and picked");
        program->random.scriptBalls({40, 41, 42});
        STEP(key(Qt::Key_Q));
        for (int n : {40, 41, 42})
            QCOMPARE(card.round().card().NumberStates[n], CardState::Picked);
        QCOMPARE(card.round().card().PickCount, 3);
        shot("quick pick");
    }

private slots:
    void init()
    {
        program = std::make_unique<TestProgram>();
        writeFile(program->file("set1.rtf"), R"({\rtf1\ansi Welcome\par})");
    }
    void cleanup()
    {
        start.reset();
        program.reset();
    }

    void aWholeSittingFromTheKeyboard()
    {
        start = startUp(program->state);
        STEP(createAndChoosePlayer());
        // The bet as the player left it last time: a win of both picks is 120 credits to count up.
        program->state.session().setCell(PlayerRecordTable::BetColumn, PlayerRecordTable::StatsRow, 8);
        STEP(takeCash());

        STEP(key(Qt::Key_Return));  // "Classic Keno"
        QVERIFY(start->gameScreen());
        QPointer<frmCard> card = start->gameScreen();
        QTRY_VERIFY(card->isVisible());
        QCOMPARE(caption(*card, "lblTitle")->text(), QStringLiteral("Classic Keno"));
        STEP(playTwoGames(*card));
        STEP(statisticsAndBack(*card));
        STEP(helpAndBack(*card));
        STEP(cardKeys(*card));

        // EXIT pressed with Return leaves; it plays no game on the way.
        STEP(tabTo(actionButton(*card, Round::Exit), true));
        shot("on EXIT");
        STEP(key(Qt::Key_Return));
        QTRY_VERIFY(!card || !card->isVisible());
        QCOMPARE(program->state.session().record().credits(), 184);
        STEP(focusIs(control<PictureBox>(*start, indexed("Image2", 0))));
        shot("back at the start");

        STEP(tabTo(control<QPushButton>(*start, "cmdExit")));
        STEP(key(Qt::Key_Return));
        PlayerRecordTable saved;
        QCOMPARE(loadRecord(saved, QStringLiteral("Zoe")).status, LoadStatus::Loaded);
        QCOMPARE(saved.credits(), 184);
        QCOMPARE(saved.loans(), 80);
        QCOMPARE(saved(2, 2), 1);  // two spots: one game with both hit, one with none
        QCOMPARE(saved(2, 0), 1);
    }
};

QTEST_MAIN(TestKeyboardRoad)
#include "test_keyboard_road.moc"
