#include "TestSeams.h"

#include "game/frmCard.h"
#include "widgets/BlinkTimer.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "widgets/SoundSwitch.h"
#include "widgets/ProgressBox.h"
#include "widgets/RoundedShape.h"
#include "core/RecordFile.h"
#include "resources/Sounds.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

QStringList offered(const frmCard& card)
{
    static const QStringList names = {"EXIT", "STATS", "NEW", "EDIT", "AUTO", "PLAY"};
    QStringList shown;
    for (int i = 0; i < 6; ++i) {
        if (card.isOffered(frmCard::Button(i)))
            shown << names[i];
    }
    return shown;
}

// Nineteen numbers that miss every pick made below (picks lie in 1..10), 41.. upward.
QList<int> misses(int count)
{
    QList<int> balls;
    for (int b = 41; balls.size() < count; ++b)
        balls << b;
    return balls;
}

QString nameOf(QWidget* widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name) : QString();
}

} // namespace

class TestCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<frmCard> card;

    ProgramState& state() { return program->state; }

    void openCard(const QString& title = QStringLiteral("Classic Keno"), qint64 credits = 400, int bet = 1)
    {
        program = std::make_unique<TestProgram>();
        card = std::make_unique<frmCard>(program->state);
        card->setVariant(*GameVariants::byTitle(title));
        card->showCredits(credits);
        card->setBet(bet);
        card->setBetArrows();
        card->show();
    }

    void pick(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            card->tileClicked(n);
    }

    // A key as the window system delivers it: to the widget with the keyboard focus.
    void press(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : card.get(), key);
    }

    bool activate()
    {
        card->activateWindow();
        return QTest::qWaitForWindowActive(card.get());
    }

    // Plays one game with those balls first (then whatever the source gives).
    void play(const QList<int>& balls)
    {
        program->random.scriptBalls(balls);
        card->buttonClicked(frmCard::PLAY);
    }

private slots:
    void init() { openCard(); }
    void cleanup()
    {
        card.reset();
        program.reset();
    }

    void loadsAFreshCard()
    {
        QCOMPARE(card->lblDrawing->text(), QStringLiteral("Good Luck!"));
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        QCOMPARE(card->Image1[17]->pictureId(), QStringLiteral("17"));
        QVERIFY(!card->isCardLocked());
        QCOMPARE(card->model.PickCount, 0);
        for (int i = 0; i < 7; ++i)
            QVERIFY(card->ifHit[i]->isHidden() && card->WillWin[i]->isHidden());
        QCOMPARE(card->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(card->picProg->isHidden());
    }

    // The captions show the card's numbers; whatever a caption holds, the numbers stay the model's.
    void captionsShowTheModelAndAreNeverReadBack()
    {
        card->showCredits(-20);
        card->setBet(5);
        card->setSpeedLevel(4);
        card->setVariant(GameVariants::all()[1]);
        QCOMPARE(card->credits->text(), QStringLiteral("-0000020"));
        QCOMPARE(card->coinsPlayed->text(), QStringLiteral("5"));
        QCOMPARE(card->fast->text(), QStringLiteral("4"));
        QCOMPARE(card->lblTitle->text(), QStringLiteral("Keno Wild"));
        for (QLabel* caption : {card->credits, card->coinsPlayed, card->fast, card->lblTitle})
            caption->setText(QStringLiteral("1"));
        QCOMPARE(card->creditsValue(), -20);
        QCOMPARE(card->betValue(), 5);
        QCOMPARE(card->speedLevel(), 4);
        QVERIFY(card->isWild());
    }

    // Each pay row tells its exact chance, and the title of the rows the chance of any win and what
    // the table returns, for the spots and the game shown.
    void payRowsTellTheirOdds()
    {
        QVERIFY(card->lblHits->toolTip().isEmpty());
        pick({1, 2});
        QCOMPARE(card->ifHit[0]->text(), QStringLiteral("2"));
        QCOMPARE(card->ifHit[0]->toolTip(), QStringLiteral("1 in 16.63 \u2014 6.01 %"));
        QCOMPARE(card->WillWin[0]->toolTip(), card->ifHit[0]->toolTip());
        // The pointer reaches them: they are what lies under it.
        for (QLabel* label : {card->ifHit[0], card->WillWin[0], card->lblHits, card->lblWin})
            QCOMPARE(card->childAt(label->geometry().center()), label);
        QCOMPARE(card->lblWin->toolTip(), QStringLiteral("Wins 1 in 16.63 \u2014 6.01 %\nReturns 90.19 % of what is bet"));
        card->setVariant(GameVariants::all()[1]);
        card->tileClicked(3);
        card->tileClicked(3);
        QCOMPARE(card->ifHit[0]->toolTip(), QStringLiteral("1 in 2.38 \u2014 42.09 %"));
    }

    // Quick pick clears the card as NEW does and picks as clicks would, as many as the card held.
    void quickPickPicksAFreshCard()
    {
        pick({1, 2, 3});
        program->random.scriptBalls({40, 41, 40, 42});
        card->quickPick();
        QCOMPARE(card->model.PickCount, 3);
        for (int n : {40, 41, 42})
            QCOMPARE(card->model.NumberStates[n], CardState::Picked);
        for (int n : {1, 2, 3})
            QCOMPARE(card->model.NumberStates[n], CardState::NotPicked);
        QCOMPARE(card->Image1[41]->pictureId(), QStringLiteral("200"));
        QCOMPARE(offered(*card).size(), 6);
        QVERIFY(!card->ifHit[0]->isHidden());

        // A card of fewer than two picks gets five.
        card->buttonClicked(frmCard::NEW);
        card->quickPick();
        QCOMPARE(card->model.PickCount, 5);
    }

    void theKeyQQuickPicks()
    {
        QTest::keyClick(card.get(), Qt::Key_Q);
        QCOMPARE(card->model.PickCount, 5);
        QCOMPARE(offered(*card).size(), 6);
    }

    // M or the speaker turn every sound off and on; muted, nothing reaches the sound output.
    void theSpeakerMutesEverySound()
    {
        QCOMPARE(card->imgSound->pictureId(), QStringLiteral("SPEAKER"));
        QCOMPARE(card->imgSound->accessibleName(), QStringLiteral("Sound on"));
        QTest::keyClick(card.get(), Qt::Key_M);
        QVERIFY(state().sounds.isMuted());
        QCOMPARE(card->imgSound->pictureId(), QStringLiteral("MUTED"));
        QCOMPARE(card->imgSound->accessibleName(), QStringLiteral("Sound off"));
        pick({1, 2});
        play(QList<int>{1} + misses(19));
        QVERIFY(program->sound.played.isEmpty());

        QTest::mousePress(card->imgSound, Qt::LeftButton);
        QCOMPARE(card->imgSound->pictureId(), QStringLiteral("MUTED2"));  // its pressed look
        QTest::mouseRelease(card->imgSound, Qt::LeftButton);
        QVERIFY(!state().sounds.isMuted());
        QCOMPARE(card->imgSound->pictureId(), QStringLiteral("SPEAKER"));
        card->buttonClicked(frmCard::EDIT);
        play(misses(20));
        QCOMPARE(program->sound.played.size(), 20);
    }

    void quickPickLeavesADrawnCardAlone()
    {
        pick({1, 2});
        program->pacing.hold = true;
        program->random.scriptBalls(misses(20));
        card->buttonClicked(frmCard::PLAY);
        card->quickPick();  // during the draw
        program->pacing.hold = false;
        program->pacing.runAll();
        card->quickPick();  // after it: the card is locked until NEW or EDIT
        QCOMPARE(card->model.PickCount, 2);
        QCOMPARE(card->model.NumberStates[1], CardState::Picked);
    }

    void picksAtMostTen()
    {
        pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QCOMPARE(card->model.PickCount, 10);
        card->tileClicked(11);
        QCOMPARE(card->model.PickCount, 10);
        QCOMPARE(card->model.NumberStates[11], CardState::NotPicked);
        QCOMPARE(card->Image1[11]->pictureId(), QStringLiteral("11"));
        card->tileClicked(10);  // unpick
        card->tileClicked(11);
        QCOMPARE(card->model.NumberStates[11], CardState::Picked);
        QCOMPARE(card->Image1[11]->pictureId(), QStringLiteral("200"));
        QCOMPARE(card->Image1[10]->pictureId(), QStringLiteral("10"));
    }

    void offersTheGameFromTwoPicks()
    {
        card->tileClicked(5);
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        card->tileClicked(6);
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS", "NEW", "EDIT", "AUTO", "PLAY"}));
        QVERIFY(!card->ifHit[0]->isHidden());
        QCOMPARE(card->ifHit[0]->text(), QStringLiteral("2"));
        QCOMPARE(card->WillWin[0]->text(), QStringLiteral("15"));
        card->tileClicked(6);
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        QVERIFY(card->ifHit[0]->isHidden());
    }

    void betArrowsFollowTheBet()
    {
        pick({1, 2});
        card->setBet(7);
        card->betArrowClicked(0);
        QCOMPARE(card->coinsPlayed->text(), QStringLiteral("8"));
        QVERIFY(card->Image2[0]->isHidden());
        QVERIFY(!card->Image2[1]->isHidden());
        QCOMPARE(card->WillWin[0]->text(), QStringLiteral("120"));
        QCOMPARE(state().PlayerRecord(3, 33), 8);
        card->betArrowClicked(1);
        QCOMPARE(card->coinsPlayed->text(), QStringLiteral("7"));
        QVERIFY(!card->Image2[0]->isHidden());
        QCOMPARE(state().PlayerRecord(3, 33), 7);
        card->setBet(2);
        card->betArrowClicked(1);
        QCOMPARE(card->coinsPlayed->text(), QStringLiteral("1"));
        QVERIFY(card->Image2[1]->isHidden());
        QCOMPARE(card->WillWin[0]->text(), QStringLiteral("15"));
    }

    void speedArrowsStayWithinTheLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("after");
        QTest::addColumn<QString>("name");
        QTest::newRow("faster at 5") << 5 << 0 << 5 << "Fastest";
        QTest::newRow("slower at 1") << 1 << 1 << 1 << "Slowest";
        QTest::newRow("faster at 3") << 3 << 0 << 4 << "Faster";
        QTest::newRow("slower at 3") << 3 << 1 << 2 << "Slower";
        QTest::newRow("the plate") << 2 << 2 << 2 << "Slower";
    }
    void speedArrowsStayWithinTheLevels()
    {
        QFETCH(int, level);
        QFETCH(int, index);
        QFETCH(int, after);
        QFETCH(QString, name);
        card->setSpeedLevel(level);
        card->speedArrowClicked(index);
        QCOMPARE(card->fast->text(), QString::number(after));
        QCOMPARE(card->lblSpeed->text(), name);
        QCOMPARE(state().PlayerRecord(2, 33), after);
    }

    void playTakesTheBetBeforeTheFirstBall()
    {
        card->setBet(3);
        pick({1, 2});
        program->pacing.hold = true;
        play(misses(20));
        QCOMPARE(card->credits->text(), QStringLiteral("0000397"));
        QVERIFY(card->isCardLocked());
        QVERIFY(offered(*card).isEmpty());
        QVERIFY(card->Shape1->isHidden());
        QVERIFY(card->Image2[0]->isHidden() && card->fast->isHidden() && card->Image3->isHidden());
        QCOMPARE(card->lblDrawing->text(), QStringLiteral("Drawing Keno Ball Number  1"));
        QCOMPARE(program->pacing.waits, QList<int>{300});

        // Nothing reaches the card or the buttons while the balls are drawn.
        card->tileClicked(3);
        QCOMPARE(card->model.NumberStates[3], CardState::NotPicked);
        QTest::keyClick(card.get(), Qt::Key_Return);
        QCOMPARE(card->credits->text(), QStringLiteral("0000397"));

        // The pause after the last ball still shows its number.
        program->pacing.runAll(19);
        QCOMPARE(card->lblDrawing->text(), QStringLiteral("Drawing Keno Ball Number  20"));
        QVERIFY(card->isDrawing());
        program->pacing.runAll();
        QVERIFY(!card->isDrawing());
        QCOMPARE(card->lblDrawing->text(), QStringLiteral("   Game Over "));
        QCOMPARE(offered(*card).size(), 6);
        QVERIFY(!card->fast->isHidden());
        QCOMPARE(state().PlayerRecord(1, 33), 397);
        QCOMPARE(state().PlayerRecord(2, 0), 1);
        QCOMPARE(state().PlayerRecord(2, 11), 3);
    }

    void eachAttemptWaitsThePauseOfTheLevelShown()
    {
        pick({1, 2});
        card->setSpeedLevel(4);
        play(QList<int>{41, 41, 42} + misses(20).mid(2));
        QCOMPARE(program->pacing.waits.size(), 21);  // one rejected repeat costs one more pause
        QCOMPARE(program->pacing.chains, 1);  // the pauses count from the draw's start
        QCOMPARE(program->pacing.waits.first(), 200);
        QCOMPARE(card->model.PauseLength, 0.2);
    }

    void aWinIsCountedUpCreditByCredit()
    {
        card->setBet(2);
        pick({1, 2, 3, 4, 5});
        play(QList<int>{1, 2, 3, 4} + misses(16));
        QCOMPARE(card->model.HitCount, 4);
        QCOMPARE(card->hitsshow->text(), QStringLiteral("4"));
        QCOMPARE(card->lblDrawing->text(), QStringLiteral("Winner Paid............. 40"));
        QCOMPARE(card->model.WinCredits, 40);
        QCOMPARE(state().PlayerRecord(1, 33), 438);  // the record has the win before it is shown
        QCOMPARE(card->credits->text(), QStringLiteral("0000398"));
        QVERIFY(offered(*card).isEmpty());
        QVERIFY(card->Timer3->isActive());
        QCOMPARE(state().PlayerRecord(5, 4), 1);
        QCOMPARE(state().PlayerRecord(5, 15), 2);
        QCOMPARE(state().PlayerRecord(5, 26), 40);

        program->sound.played.clear();
        for (int tick = 0; tick < 39; ++tick)
            card->countUpTick();
        QVERIFY(offered(*card).isEmpty());
        card->countUpTick();
        QCOMPARE(card->credits->text(), QStringLiteral("0000438"));
        QCOMPARE(offered(*card).size(), 6);
        QVERIFY(!card->Timer3->isActive());
        QCOMPARE(program->sound.played.size(), 40);
    }

    // A click on the card, Space or Return cuts a count-up short: the rest of the win at once, the
    // cash sound once more as at the last credit, the buttons back and the keyboard on PLAY; the
    // credits and the record are what the whole count-up would have left.
    void aCountUpCanBeCutShort_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("a click on the card") << "click";
        QTest::newRow("Space") << "space";
        QTest::newRow("Return") << "return";
    }
    void aCountUpCanBeCutShort()
    {
        QFETCH(QString, way);
        QVERIFY(activate());
        card->setBet(2);
        pick({1, 2, 3, 4, 5});
        play(QList<int>{1, 2, 3, 4} + misses(16));
        const PlayerRecordTable settled = state().PlayerRecord;
        for (int tick = 0; tick < 3; ++tick)
            card->countUpTick();
        program->sound.played.clear();
        QCOMPARE(QApplication::focusWidget(), card.get());  // waiting on the screen itself
        if (way == QLatin1String("click"))
            QTest::mouseClick(card->Image1[60], Qt::LeftButton);  // a locked tile
        else
            press(way == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
        QVERIFY(!card->Timer3->isActive());
        QCOMPARE(card->credits->text(), QStringLiteral("0000438"));
        QCOMPARE(state().PlayerRecord, settled);
        QCOMPARE(program->sound.played, QList<QByteArray>{Sounds::wave("CASH", "CUSTOM")});
        QCOMPARE(offered(*card).size(), 6);
        QCOMPARE(QApplication::focusWidget(), card->buttons[frmCard::PLAY]);
        QVERIFY(card->isCardLocked());
        QCOMPARE(card->model.PickCount, 5);  // the click picked nothing
        // No game was started by the key that ended the count-up.
        QCOMPARE(card->lblDrawing->text(), QStringLiteral("Winner Paid............. 40"));
    }

    // After a game the keyboard is on PLAY, where Return plays the next; with no credits left, on
    // EXIT. A player who moved it meanwhile finds it where it was put.
    void theKeyboardGoesToPlayAfterAGame_data()
    {
        QTest::addColumn<qint64>("credits");
        QTest::addColumn<bool>("win");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("focused");
        QTest::newRow("no win") << qint64(400) << false << false << int(frmCard::PLAY);
        QTest::newRow("a win counted up") << qint64(400) << true << false << int(frmCard::PLAY);
        QTest::newRow("no credits left") << qint64(1) << false << false << int(frmCard::EXIT);
        QTest::newRow("moved to the speaker") << qint64(400) << true << true << -1;
    }
    void theKeyboardGoesToPlayAfterAGame()
    {
        QFETCH(qint64, credits);
        QFETCH(bool, win);
        QFETCH(bool, moved);
        QFETCH(int, focused);
        openCard(QStringLiteral("Classic Keno"), credits, 1);
        QVERIFY(activate());
        pick({1, 2});
        program->random.scriptBalls(win ? QList<int>{1, 2} + misses(18) : misses(20));
        press(Qt::Key_Return);  // from the card
        QCOMPARE(card->lblDrawing->text(), win ? QStringLiteral("Winner Paid............. 15")
                                               : QStringLiteral("   Game Over "));
        if (win) {
            QVERIFY(card->Timer3->isActive());
            if (moved)
                card->imgSound->setFocus();
            while (card->Timer3->isActive())
                card->countUpTick();
        }
        QWidget* expected = focused >= 0 ? static_cast<QWidget*>(card->buttons[focused]) : card->imgSound;
        QCOMPARE(QApplication::focusWidget(), expected);
    }

    // Return plays from the card and from PLAY; on any other control it presses that control.
    void returnPressesTheFocusedControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("a tile") << "tile" << "played";
        QTest::newRow("PLAY") << "PLAY" << "played";
        QTest::newRow("EXIT") << "EXIT" << "exited";
        QTest::newRow("NEW") << "NEW" << "cleared";
        QTest::newRow("bet up") << "bet" << "raised";
        QTest::newRow("HELP") << "HELP" << "help";
    }
    void returnPressesTheFocusedControl()
    {
        QFETCH(QString, control);
        QFETCH(QString, outcome);
        QVERIFY(activate());
        pick({1, 2});
        bool helped = false;
        card->openHelp = [&helped](frmCard&) { helped = true; };
        QSignalSpy exited(card.get(), &frmCard::exited);
        QWidget* focus = control == QLatin1String("tile")   ? static_cast<QWidget*>(card->Image1[30])
                       : control == QLatin1String("PLAY")   ? card->buttons[frmCard::PLAY]
                       : control == QLatin1String("EXIT")   ? card->buttons[frmCard::EXIT]
                       : control == QLatin1String("NEW")    ? card->buttons[frmCard::NEW]
                       : control == QLatin1String("bet")    ? card->Image2[0]
                                                            : card->Image3;
        focus->setFocus();
        program->random.scriptBalls(misses(20));
        press(Qt::Key_Return);
        QCOMPARE(card->credits->text(), outcome == QLatin1String("played") ? QStringLiteral("0000399")
                                                                          : QStringLiteral("0000400"));
        QCOMPARE(exited.size(), outcome == QLatin1String("exited") ? 1 : 0);
        QCOMPARE(card->model.PickCount, outcome == QLatin1String("cleared") ? 0 : 2);
        QCOMPARE(card->betValue(), outcome == QLatin1String("raised") ? 2 : 1);
        QCOMPARE(helped, outcome == QLatin1String("help"));
        QCOMPARE(card->model.NumberStates[30], CardState::NotPicked);  // Return never picks
    }

    // The settled game is on the disk while its win is still being counted up.
    void aSettledGameIsSavedBeforeItsCountUp()
    {
        state().CurrentPlayer = QStringLiteral("Ann");
        state().PlayerRecord(1, 33) = 400;
        pick({1, 2, 3, 4, 5});
        play(QList<int>{1, 2, 3, 4} + misses(16));
        QVERIFY(card->Timer3->isActive());
        state().waitForSaves();
        QVERIFY(card->Timer3->isActive());
        PlayerRecordTable saved;
        QCOMPARE(LoadRecord(saved, QStringLiteral("Ann")).status, LoadStatus::Loaded);
        QCOMPARE(saved, state().PlayerRecord);
        QCOMPARE(saved(5, 4), 1);
        QCOMPARE(saved.credits(), 419);
    }

    void theBetFallsToTheCreditsLeft()
    {
        openCard(QStringLiteral("Classic Keno"), 13, 8);
        pick({1, 2, 3, 4, 5});
        play(misses(20));
        QCOMPARE(card->credits->text(), QStringLiteral("0000005"));
        QCOMPARE(card->coinsPlayed->text(), QStringLiteral("5"));
        QCOMPARE(state().PlayerRecord(3, 33), 5);
        QCOMPARE(card->WillWin[0]->text(), QStringLiteral("20"));  // 3 hits pay 4 per coin
        QCOMPARE(offered(*card).size(), 6);
    }

    void noCreditsLeaveOnlyExitAndStats()
    {
        openCard(QStringLiteral("Classic Keno"), 3, 3);
        pick({1, 2});
        play(misses(20));
        QCOMPARE(card->credits->text(), QStringLiteral("0000000"));
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        QVERIFY(!card->Shape1->isHidden());
    }

    void aBetAboveTheCreditsLeavesEXITAndSTATS()
    {
        openCard(QStringLiteral("Classic Keno"), 2, 8);
        pick({1, 2});
        play(misses(20));
        QCOMPARE(card->credits->text(), QStringLiteral("-0000006"));
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
    }

    void noCreditsAndAWinOffersExitDuringTheCountUp()
    {
        openCard(QStringLiteral("Classic Keno"), 2, 2);
        state().CurrentPlayer = QStringLiteral("Ann");
        pick({1, 2, 3, 4});
        play(QList<int>{1, 2, 3} + misses(17));  // 3 of 4: 5 per coin
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        QCOMPARE(state().PlayerRecord(1, 33), 10);
        QSignalSpy exited(card.get(), &frmCard::exited);
        card->buttonClicked(frmCard::EXIT);  // in the middle of the count-up
        QCOMPARE(exited.size(), 1);
        QVERIFY(!card->Timer3->isActive());
        PlayerRecordTable saved;
        QCOMPARE(LoadRecord(saved, state().CurrentPlayer).status, LoadStatus::Loaded);
        QCOMPARE(saved(1, 33), 10);
    }

    void newAndEditAfterAGame()
    {
        pick({1, 2, 3});
        play(QList<int>{1} + misses(19));
        QCOMPARE(card->Image1[1]->pictureId(), QStringLiteral("HIT"));
        QCOMPARE(card->Image1[41]->pictureId(), QStringLiteral("141"));

        card->buttonClicked(frmCard::EDIT);
        QCOMPARE(card->Image1[1]->pictureId(), QStringLiteral("200"));
        QCOMPARE(card->Image1[41]->pictureId(), QStringLiteral("41"));
        QVERIFY(!card->isCardLocked());
        QCOMPARE(card->model.PickCount, 3);
        QCOMPARE(card->hitsshow->text(), QStringLiteral("1"));
        QVERIFY(!card->ifHit[1]->isHidden());

        play(misses(20));
        card->buttonClicked(frmCard::NEW);
        QCOMPARE(card->model.PickCount, 0);
        QCOMPARE(card->Image1[1]->pictureId(), QStringLiteral("1"));
        QVERIFY(!card->isCardLocked());
        QVERIFY(card->hitsshow->isHidden() && card->hitsshowit->isHidden());
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        QVERIFY(!card->ifHit[0]->isHidden());  // the last table stays until the next click
        card->tileClicked(9);
        QVERIFY(card->ifHit[0]->isHidden());
        QVERIFY(card->Timer2->isActive());
    }

    // One whole game from the keyboard alone: the arrows move the focus over the card, Space picks
    // the tile under it, Enter plays; a screen reader hears each tile the focus lands on.
    void aWholeGameFromTheKeyboard()
    {
        QVERIFY(activate());
        QCOMPARE(QApplication::focusWidget(), card->Image1[1]);

        // The tile itself takes the focus, so a screen reader says the tile's own name.
        QStringList heard;
        press(Qt::Key_Right);
        heard << nameOf(QApplication::focusWidget());
        press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), card->Image1[12]);
        QCOMPARE(card->focusNumber(), 12);
        press(Qt::Key_Space);
        QCOMPARE(card->model.NumberStates[12], CardState::Picked);
        QCOMPARE(card->Image1[12]->pictureId(), QStringLiteral("200"));
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("Number 12, picked"));
        press(Qt::Key_Left);
        heard << nameOf(QApplication::focusWidget());
        press(Qt::Key_Space);
        heard << nameOf(QApplication::focusWidget());
        press(Qt::Key_Space);  // unpicked, as a second click does
        QCOMPARE(card->model.NumberStates[11], CardState::NotPicked);
        press(Qt::Key_Space);
        QCOMPARE(card->model.PickCount, 2);
        QCOMPARE(offered(*card).size(), 6);
        QCOMPARE(card->ifHit[0]->isHidden(), false);  // the pay table, as after a click

        // The card stops at its edges: 80 is as far down and right as it goes.
        for (int i = 0; i < 12; ++i) {
            press(Qt::Key_Down);
            press(Qt::Key_Right);
        }
        QCOMPARE(card->focusNumber(), 80);
        press(Qt::Key_Up);
        QCOMPARE(card->focusNumber(), 70);
        heard << nameOf(QApplication::focusWidget());
        QCOMPARE(heard, (QStringList{"Number 2", "Number 11", "Number 11, picked", "Number 70"}));

        program->random.scriptBalls(QList<int>{12} + misses(19));
        press(Qt::Key_Return);
        QVERIFY(!card->isDrawing());
        QCOMPARE(card->lblDrawing->text(), QStringLiteral("   Game Over "));
        QCOMPARE(card->hitsshow->text(), QStringLiteral("1"));
        QCOMPARE(card->Image1[12]->pictureId(), QStringLiteral("HIT"));
        QCOMPARE(card->credits->text(), QStringLiteral("0000399"));
        QCOMPARE(state().PlayerRecord(2, 1), 1);  // two spots, one hit: one game in the statistics

        // EDIT from the keyboard leads back to the card, where the next game is picked.
        card->buttons[frmCard::EDIT]->setFocus();
        press(Qt::Key_Space);
        QVERIFY(!card->isCardLocked());
        QCOMPARE(QApplication::focusWidget(), card->Image1[70]);
    }

    // Tab goes from the card to the six buttons, the bet and speed arrows, HELP and the speaker, and
    // back; Space presses the picture control it is on.
    void tabReachesEveryControl()
    {
        QVERIFY(activate());
        pick({1, 2});
        QStringList order;
        for (int i = 0; i < 12; ++i) {
            press(Qt::Key_Tab);
            order << nameOf(QApplication::focusWidget());
        }
        QCOMPARE(order, (QStringList{"Exit", "Statistics", "New card", "Edit card", "Auto play", "Play",
                                     "Raise the bet", "Faster", "Slower", "Help", "Sound on", "Number 1, picked"}));
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), card->imgSound);
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), card->Image3);
        press(Qt::Key_Backtab);
        press(Qt::Key_Backtab);
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), card->Image2[0]);
        press(Qt::Key_Space);
        QCOMPARE(card->betValue(), 2);
        QCOMPARE(card->Image2[0]->pictureId(), QStringLiteral("UP"));  // raised again after the press
    }

    // The focus frame is plain on the tile: its edge turns black, just inside it white.
    void theFocusedTileWearsAFrame()
    {
        QVERIFY(activate());
        const QImage focused = card->Image1[1]->grab().toImage();
        const QImage other = card->Image1[2]->grab().toImage();
        QCOMPARE(focused.pixelColor(1, 20), QColor(Qt::black));
        QCOMPARE(focused.pixelColor(3, 20), QColor(Qt::white));
        QVERIFY(other.pixelColor(1, 20) != QColor(Qt::black));
        QVERIFY(other.pixelColor(3, 20) != QColor(Qt::white));
    }

    void enterPlaysOnlyWhilePlayIsOffered()
    {
        QTest::keyClick(card.get(), Qt::Key_Return);
        QCOMPARE(card->credits->text(), QStringLiteral("0000400"));
        pick({1, 2});
        program->random.scriptBalls(misses(20));
        QTest::keyClick(card.get(), Qt::Key_Return);
        QCOMPARE(card->credits->text(), QStringLiteral("0000399"));
    }

    // Timer2 sleeps through the ticks that change nothing and catches up with them when it wakes:
    // at every wake the screen is what tick after tick would show, and in between it would not
    // have changed. Four ticks of five are slept through.
    void theBlinkWakesOnlyWhenItShows()
    {
        openCard(QStringLiteral("Keno Wild"));
        pick({1, 2, 3, 4});
        play(QList<int>{1, 2} + misses(17) + QList<int>{70});
        const auto look = [this] {
            return card->Image1[70]->pictureId() + QLatin1Char('/') + Controls::textColor(card->lblDrawing).name();
        };
        constexpr int Ticks = 40;
        state().BlinkCount = 3;
        QStringList everyTick;
        QList<int> counts;
        for (int tick = 0; tick < Ticks; ++tick) {
            card->blinkTick();
            everyTick << look();
            counts << state().BlinkCount;
        }

        state().BlinkCount = 3;
        QCOMPARE(card->Timer2->interval(), 20);  // the first wake comes at the first tick
        int ticks = 0;
        QList<int> sleeps;
        while (ticks + card->Timer2->interval() / 20 <= Ticks) {
            const int ran = card->Timer2->interval() / 20;
            sleeps << ran;
            for (int slept = ticks; slept < ticks + ran - 1; ++slept)
                QCOMPARE(everyTick[slept], ticks == 0 ? everyTick[0] : everyTick[ticks - 1]);
            card->Timer2->wake();
            ticks += ran;
            QCOMPARE(look(), everyTick[ticks - 1]);
            QCOMPARE(state().BlinkCount, counts[ticks - 1]);
        }
        QCOMPARE(sleeps.mid(0, 4), (QList<int>{1, 3, 5, 5}));
    }

    void theWildBallBlinks()
    {
        openCard(QStringLiteral("Keno Wild"));
        pick({1, 2, 3, 4});
        play(QList<int>{1, 2} + misses(17) + QList<int>{70});
        QCOMPARE(card->model.HitCount, 3);
        QCOMPARE(card->Image1[70]->pictureId(), QStringLiteral("WILD1"));
        QVERIFY(card->Timer2->isActive());
        QStringList seen;
        state().BlinkCount = 1;
        for (int tick = 0; tick < 10; ++tick) {
            card->blinkTick();
            seen << card->Image1[70]->pictureId() + QLatin1Char('/')
                        + Controls::textColor(card->lblDrawing).name();
        }
        const QString hidden = QStringLiteral("WILD1/#000000");
        const QString blue = QStringLiteral("WILD2/#0000ff");
        QCOMPARE(seen, (QStringList{hidden, hidden, hidden, hidden, hidden, blue, blue, blue, blue, blue}));
        card->buttonClicked(frmCard::EDIT);  // the wild ball stops blinking
        card->blinkTick();
        QCOMPARE(card->Image1[70]->pictureId(), QStringLiteral("70"));
    }

    void aCloseIsExitWhereExitIsOffered()
    {
        state().CurrentPlayer = QStringLiteral("Ann");
        pick({1, 2});
        program->pacing.hold = true;
        play(misses(20));
        QSignalSpy exited(card.get(), &frmCard::exited);
        card->close();
        QCOMPARE(exited.size(), 0);  // the draw goes on and is settled first
        program->pacing.runAll();
        QCOMPARE(state().PlayerRecord(2, 0), 1);
        card->picProg->show();  // an auto play series covers the buttons
        card->close();
        QCOMPARE(exited.size(), 0);
        card->picProg->hide();
        card->close();
        QCOMPARE(exited.size(), 1);
        QVERIFY(QFile::exists(program->file(QStringLiteral("AnnCLASSIC.KSF"))));
    }
};

QTEST_MAIN(TestCard)
#include "test_card.moc"
