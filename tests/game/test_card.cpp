#include "CardControls.h"
#include "Exactly.h"
#include "TestFiles.h"
#include "TestSeams.h"

#include "game/CardSwitch.h"
#include "game/Odds.h"
#include "game/TicketOdds.h"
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
#include <QHash>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The actions on offer, in the order of Round::Action, which names must follow: entry i is the
// label of action i. An empty list means that no button can be used, as during a draw.
QStringList offered(const frmCard& card)
{
    static const QStringList names = {"EXIT", "STATS", "NEW", "EDIT", "AUTO", "PLAY"};
    QStringList shown;
    for (int i = 0; i < 6; ++i) {
        if (card.round().offers(Round::Action(i)))
            shown << names[i];
    }
    return shown;
}

// Nineteen numbers that miss every pick made below (picks lie in 1..10), 41.. upward.
QList<int> misses(int count)
{
    // misses(19) is 41 to 59. A count above 40 would run past 80, the last number on the card.
    QList<int> balls;
    for (int b = 41; balls.size() < count; ++b)
        balls << b;
    return balls;
}

// What a screen reader would say for the widget. It is empty when there is no widget, so a lost
// focus shows up as a wrong name in a comparison.
QString nameOf(QWidget* widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name) : QString();
}

// Counts the paints of each tile it watches.
class TileRepaints final : public QObject
{
public:
    explicit TileRepaints(std::array<int, 81>& paints)
        : m_paints(paints)
    {
    }
    void watch(QWidget* tile, int n)
    {
        m_tiles.insert(tile, n);
        tile->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints[std::size_t(m_tiles.value(watched))];
        return false;
    }

private:
    std::array<int, 81>& m_paints;
    QHash<QObject*, int> m_tiles;
};

}  // namespace

class TestCard : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    // Built on program->state, so it is declared after program and reset before it in cleanup.
    std::unique_ptr<frmCard> card;

    ProgramState& state() { return program->state; }

    // Tests that need another game, other credits or another bet call this themselves, after init
    // has opened the usual card. The title must be one that byTitle knows, since the result is
    // dereferenced at once.
    void openCard(const QString& title = QStringLiteral("Classic Keno"), qint64 credits = 400, int bet = 1)
    {
        program = std::make_unique<TestProgram>();
        card = std::make_unique<frmCard>(program->state);
        card->round().setVariant(*GameVariants::byTitle(title));
        card->round().setCredits(credits);
        card->round().setBet(bet);
        // The arrows follow from the bet just set: the order in tabReachesEveryControl has none
        // for lowering a bet of 1.
        card->round().setBetArrows(Bet::arrowsFor(card->round().card().bet));
        card->show();
    }

    // Works as clicks do, so a number given twice would be picked and then unpicked.
    void pick(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            card->round().toggle(n);
    }

    // A key as the window system delivers it: to the widget with the keyboard focus.
    void press(Qt::Key key)
    {
        // With no focus widget, as when the window is not active, the key goes to the card itself.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : card.get(), key);
    }

    // The keyboard focus needs an active window, so tests that read QApplication::focusWidget()
    // call this first. It returns false when the window did not become active in time.
    bool activate()
    {
        card->activateWindow();
        return QTest::qWaitForWindowActive(card.get());
    }

    // Plays one game with those balls first (then whatever the source gives).
    void play(const QList<int>& balls)
    {
        // The balls must be scripted before PLAY is pressed, because without a hold the draw runs
        // to its end inside press.
        program->random.scriptBalls(balls);
        card->round().press(Round::Play);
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
        QCOMPARE(caption(*card, "lblDrawing")->text(), QStringLiteral("Good Luck!"));
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        QCOMPARE(tile(*card, 17)->pictureId(), QStringLiteral("17"));
        QVERIFY(!card->round().isLocked());
        QCOMPARE(card->round().card().PickCount, 0);
        // With no picks there is nothing to win yet, so all seven rows of the pay table are
        // hidden.
        for (int i = 0; i < 7; ++i)
            QVERIFY(payHits(*card, i)->isHidden() && payWin(*card, i)->isHidden());
        QCOMPARE(card->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(control<ProgressBox>(*card, "picProg")->isHidden());
    }

    // The captions show the card's numbers; whatever a caption holds, the numbers stay the model's.
    void captionsShowTheModelAndAreNeverReadBack()
    {
        card->round().setCredits(-20);
        card->round().setBet(5);
        card->round().setSpeedLevel(4);
        card->round().setVariant(GameVariants::all()[1]);
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("-0000020"));
        QCOMPARE(caption(*card, "coinsPlayed")->text(), QStringLiteral("5"));
        QCOMPARE(caption(*card, "fast")->text(), QStringLiteral("4"));
        QCOMPARE(caption(*card, "lblTitle")->text(), QStringLiteral("Keno Wild"));
        for (QLabel* caption : {caption(*card, "credits"), caption(*card, "coinsPlayed"), caption(*card, "fast"),
                                caption(*card, "lblTitle")})
            caption->setText(QStringLiteral("1"));
        QCOMPARE(card->round().card().credits, -20);
        QCOMPARE(card->round().card().bet, 5);
        QCOMPARE(card->round().card().speedLevel, 4);
        QVERIFY(card->round().card().variant->wildTwentiethBall);
    }

    // Each pay row tells its exact chance, and the title of the rows the chance of any win and what
    // the table returns, for the spots and the game shown.
    void payRowsTellTheirOdds()
    {
        QVERIFY(caption(*card, "lblHits")->toolTip().isEmpty());
        pick({1, 2});
        QCOMPARE(payHits(*card, 0)->text(), QStringLiteral("2"));
        QCOMPARE(payHits(*card, 0)->toolTip(), QStringLiteral("1 in 16.63 \u2014 6.01 %"));
        QCOMPARE(payWin(*card, 0)->toolTip(), payHits(*card, 0)->toolTip());
        // The pointer reaches them: they are what lies under it.
        for (QLabel* label : {payHits(*card, 0), payWin(*card, 0), caption(*card, "lblHits"), caption(*card, "lblWin")})
            QCOMPARE(card->childAt(label->geometry().center()), label);
        QCOMPARE(caption(*card, "lblWin")->toolTip(),
                 QStringLiteral("Wins 1 in 16.63 \u2014 6.01 %\nReturns 90.19 % of what is bet"));
        card->round().setVariant(GameVariants::all()[1]);
        card->round().toggle(3);
        card->round().toggle(3);
        QCOMPARE(payHits(*card, 0)->toolTip(), QStringLiteral("1 in 2.38 \u2014 42.09 %"));
    }

    // Quick pick clears the card as NEW does and picks as clicks would, as many as the card held.
    void quickPickPicksAFreshCard()
    {
        pick({1, 2, 3});
        // The second 40 must be passed over: toggled as a click would, it would unpick the number
        // again and 42 would not complete three picks.
        program->random.scriptBalls({40, 41, 40, 42});
        card->round().quickPick();
        QCOMPARE(card->round().card().PickCount, 3);
        for (int n : {40, 41, 42})
            QCOMPARE(card->round().card().NumberStates[n], CardState::Picked);
        for (int n : {1, 2, 3})
            QCOMPARE(card->round().card().NumberStates[n], CardState::NotPicked);
        QCOMPARE(tile(*card, 41)->pictureId(), QStringLiteral("200"));
        QCOMPARE(offered(*card).size(), 6);
        QVERIFY(!payHits(*card, 0)->isHidden());

        // A card of fewer than two picks gets five.
        card->round().press(Round::New);
        card->round().quickPick();
        QCOMPARE(card->round().card().PickCount, 5);
    }

    void theKeyQQuickPicks()
    {
        QVERIFY(activate());  // the card's keys are its window's
        QTest::keyClick(card.get(), Qt::Key_Q);
        // The card held no picks, so the count of five for a card of fewer than two applies here
        // too.
        QCOMPARE(card->round().card().PickCount, 5);
        QCOMPARE(offered(*card).size(), 6);
    }

    // M or the speaker turn every sound off and on; muted, nothing reaches the sound output.
    void theSpeakerMutesEverySound()
    {
        QCOMPARE(control<SoundSwitch>(*card, "imgSound")->pictureId(), QStringLiteral("SPEAKER"));
        QCOMPARE(control<SoundSwitch>(*card, "imgSound")->accessibleName(), QStringLiteral("Sound on"));
        QVERIFY(activate());
        QTest::keyClick(card.get(), Qt::Key_M);
        QVERIFY(state().sounds().isMuted());
        QCOMPARE(control<SoundSwitch>(*card, "imgSound")->pictureId(), QStringLiteral("MUTED"));
        QCOMPARE(control<SoundSwitch>(*card, "imgSound")->accessibleName(), QStringLiteral("Sound off"));
        pick({1, 2});
        play(QList<int>{1} + misses(19));
        QVERIFY(program->sound.played.isEmpty());

        QTest::mousePress(control<SoundSwitch>(*card, "imgSound"), Qt::LeftButton);
        QCOMPARE(control<SoundSwitch>(*card, "imgSound")->pictureId(), QStringLiteral("MUTED2"));  // its pressed look
        QTest::mouseRelease(control<SoundSwitch>(*card, "imgSound"), Qt::LeftButton);
        QVERIFY(!state().sounds().isMuted());
        QCOMPARE(control<SoundSwitch>(*card, "imgSound")->pictureId(), QStringLiteral("SPEAKER"));
        card->round().press(Round::Edit);
        play(misses(20));
        QCOMPARE(program->sound.played.size(), 20);
    }

    void quickPickLeavesADrawnCardAlone()
    {
        pick({1, 2});
        // The hold stops the draw at its first pause, which gives the first quickPick call below a
        // card in the middle of a draw.
        program->pacing.hold = true;
        program->random.scriptBalls(misses(20));
        card->round().press(Round::Play);
        card->round().quickPick();  // during the draw
        program->pacing.hold = false;
        program->pacing.runAll();
        card->round().quickPick();  // after it: the card is locked until NEW or EDIT
        QCOMPARE(card->round().card().PickCount, 2);
        QCOMPARE(card->round().card().NumberStates[1], CardState::Picked);
    }

    // RECALL and the key R ask for the kept games wherever no draw runs, and not while a series has
    // the keys; RECALL goes with the draw as HELP does.
    void recallIsAskedForByRecallAndR()
    {
        QVERIFY(activate());
        QSignalSpy recalled(card.get(), &frmCard::recallRequested);
        PictureBox* recall = picture(*card, "imgRecall");
        QCOMPARE(recall->pictureId(), QStringLiteral("RECALL"));
        QCOMPARE(recall->accessibleName(), QStringLiteral("Game recall"));
        QTest::mousePress(recall, Qt::LeftButton);
        QCOMPARE(recall->pictureId(), QStringLiteral("RECALL2"));  // its pressed look
        QTest::mouseRelease(recall, Qt::LeftButton);
        QCOMPARE(recall->pictureId(), QStringLiteral("RECALL"));
        QCOMPARE(recalled.size(), 1);
        QTest::keyClick(card.get(), Qt::Key_R);
        QCOMPARE(recalled.size(), 2);

        pick({1, 2});
        program->pacing.hold = true;
        play(misses(20));
        QVERIFY(recall->isHidden());
        QTest::keyClick(card.get(), Qt::Key_R);
        QCOMPARE(recalled.size(), 2);  // not during the draw
        program->pacing.hold = false;
        program->pacing.runAll();
        QVERIFY(!recall->isHidden());
        QTest::keyClick(card.get(), Qt::Key_R);
        QCOMPARE(recalled.size(), 3);

        card->round().setSeriesRunning(true);
        QTest::keyClick(card.get(), Qt::Key_R);
        QCOMPARE(recalled.size(), 3);  // a series keeps F10 alone
    }

    void picksAtMostTen()
    {
        pick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QCOMPARE(card->round().card().PickCount, 10);
        card->round().toggle(11);
        QCOMPARE(card->round().card().PickCount, 10);
        QCOMPARE(card->round().card().NumberStates[11], CardState::NotPicked);
        QCOMPARE(tile(*card, 11)->pictureId(), QStringLiteral("11"));
        // Unpicking 10 makes room, so the click on 11 that was refused above now counts.
        card->round().toggle(10);  // unpick
        card->round().toggle(11);
        QCOMPARE(card->round().card().NumberStates[11], CardState::Picked);
        QCOMPARE(tile(*card, 11)->pictureId(), QStringLiteral("200"));
        QCOMPARE(tile(*card, 10)->pictureId(), QStringLiteral("10"));
    }

    void offersTheGameFromTwoPicks()
    {
        // One pick is not enough to play: NEW, EDIT, AUTO, PLAY and the pay table come with the
        // second pick and go when it is taken back.
        card->round().toggle(5);
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        card->round().toggle(6);
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS", "NEW", "EDIT", "AUTO", "PLAY"}));
        QVERIFY(!payHits(*card, 0)->isHidden());
        QCOMPARE(payHits(*card, 0)->text(), QStringLiteral("2"));
        QCOMPARE(payWin(*card, 0)->text(), QStringLiteral("15"));
        card->round().toggle(6);
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        QVERIFY(payHits(*card, 0)->isHidden());
    }

    void betArrowsFollowTheBet()
    {
        pick({1, 2});
        card->round().setBet(7);
        card->round().betArrow(0);
        QCOMPARE(caption(*card, "coinsPlayed")->text(), QStringLiteral("8"));
        QVERIFY(picture(*card, indexed("Image2", 0))->isHidden());
        QVERIFY(!picture(*card, indexed("Image2", 1))->isHidden());
        QCOMPARE(payWin(*card, 0)->text(), QStringLiteral("120"));
        QCOMPARE(state().session().record()(3, 33), 8);
        card->round().betArrow(1);
        QCOMPARE(caption(*card, "coinsPlayed")->text(), QStringLiteral("7"));
        QVERIFY(!picture(*card, indexed("Image2", 0))->isHidden());
        QCOMPARE(state().session().record()(3, 33), 7);
        card->round().setBet(2);
        card->round().betArrow(1);
        QCOMPARE(caption(*card, "coinsPlayed")->text(), QStringLiteral("1"));
        QVERIFY(picture(*card, indexed("Image2", 1))->isHidden());
        QCOMPARE(payWin(*card, 0)->text(), QStringLiteral("15"));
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
        card->round().setSpeedLevel(level);
        card->round().speedArrow(index);
        QCOMPARE(caption(*card, "fast")->text(), QString::number(after));
        QCOMPARE(caption(*card, "lblSpeed")->text(), name);
        QCOMPARE(state().session().record()(2, 33), after);
    }

    void playTakesTheBetBeforeTheFirstBall()
    {
        card->round().setBet(3);
        pick({1, 2});
        program->pacing.hold = true;
        play(misses(20));
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000397"));
        QVERIFY(card->round().isLocked());
        QVERIFY(offered(*card).isEmpty());
        QVERIFY(control<RoundedShape>(*card, "Shape1")->isHidden());
        QVERIFY(picture(*card, indexed("Image2", 0))->isHidden() && caption(*card, "fast")->isHidden()
                && picture(*card, "Image3")->isHidden());
        QCOMPARE(caption(*card, "lblDrawing")->text(), QStringLiteral("Drawing Keno Ball Number  1"));
        QCOMPARE(program->pacing.waits, QList<int>{300});

        // Nothing reaches the card or the buttons while the balls are drawn.
        card->round().toggle(3);
        QCOMPARE(card->round().card().NumberStates[3], CardState::NotPicked);
        QTest::keyClick(card.get(), Qt::Key_Return);
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000397"));

        // The pause after the last ball still shows its number.
        program->pacing.runAll(19);
        QCOMPARE(caption(*card, "lblDrawing")->text(), QStringLiteral("Drawing Keno Ball Number  20"));
        QVERIFY(card->round().isDrawing());
        program->pacing.runAll();
        QVERIFY(!card->round().isDrawing());
        QCOMPARE(caption(*card, "lblDrawing")->text(), QStringLiteral("   Game Over "));
        QCOMPARE(offered(*card).size(), 6);
        QVERIFY(!caption(*card, "fast")->isHidden());
        QCOMPARE(state().session().record()(1, 33), 397);
        QCOMPARE(state().session().record()(2, 0), 1);
        QCOMPARE(state().session().record()(2, 11), 3);
    }

    // PLAY changes on the card only what the draw changes: the lock takes the tiles' clicks, and
    // repaints none of them (disabling them did, all 80).
    void lockingTheCardRepaintsNoTile()
    {
        pick({1, 2});
        QVERIFY(QTest::qWaitForWindowExposed(card.get()));
        QCoreApplication::processEvents();
        std::array<int, 81> paints{};
        TileRepaints counter(paints);
        for (int n = 1; n <= 80; ++n)
            counter.watch(picture(*card, indexed("Image1", n)), n);
        program->pacing.hold = true;
        play(misses(20));  // the first ball, 41, is drawn; the pause after it holds
        QCoreApplication::processEvents();
        QVERIFY(card->round().isLocked());
        QVERIFY(paints[41] > 0);  // the ball's tile shows it: the count sees paints
        paints[41] = 0;
        paints[card->focusNumber()] = 0;  // the tile that had the keyboard loses its frame
        QCOMPARE(paints, (std::array<int, 81>{}));

        // Locked, the tiles take no click, and a click on one still reaches the screen.
        QTest::mouseClick(picture(*card, indexed("Image1", 3)), Qt::LeftButton);
        QCOMPARE(card->round().card().NumberStates[3], CardState::NotPicked);
        program->pacing.runAll();
        QTest::mouseClick(picture(*card, indexed("Image1", 3)), Qt::LeftButton);
        QCOMPARE(card->round().card().NumberStates[3], CardState::NotPicked);  // until NEW or EDIT
        card->round().press(Round::Edit);
        QTest::mouseClick(picture(*card, indexed("Image1", 3)), Qt::LeftButton);
        QCOMPARE(card->round().card().NumberStates[3], CardState::Picked);
    }

    void eachAttemptWaitsThePauseOfTheLevelShown()
    {
        pick({1, 2});
        card->round().setSpeedLevel(4);
        play(QList<int>{41, 41, 42} + misses(20).mid(2));
        QCOMPARE(program->pacing.waits.size(), 21);  // one rejected repeat costs one more pause
        QCOMPARE(program->pacing.chains, 1);         // the pauses count from the draw's start
        QCOMPARE(program->pacing.waits.first(), 200);
        QCOMPARE(Exactly{card->round().card().PauseLength}, Exactly{0.2});
    }

    void aWinIsCountedUpCreditByCredit()
    {
        card->round().setBet(2);
        pick({1, 2, 3, 4, 5});
        play(QList<int>{1, 2, 3, 4} + misses(16));
        QCOMPARE(card->round().card().HitCount, 4);
        QCOMPARE(caption(*card, "hitsshow")->text(), QStringLiteral("4"));
        QCOMPARE(caption(*card, "lblDrawing")->text(), QStringLiteral("Winner Paid............. 40"));
        QCOMPARE(card->round().card().WinCredits, 40);
        QCOMPARE(state().session().record()(1, 33), 438);  // the record has the win before it is shown
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000398"));
        QVERIFY(offered(*card).isEmpty());
        QVERIFY(card->round().isCountingUp());
        QCOMPARE(state().session().record()(5, 4), 1);
        QCOMPARE(state().session().record()(5, 15), 2);
        QCOMPARE(state().session().record()(5, 26), 40);

        program->sound.played.clear();
        for (int tick = 0; tick < 39; ++tick)
            card->round().countUpTick();
        QVERIFY(offered(*card).isEmpty());
        card->round().countUpTick();
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000438"));
        QCOMPARE(offered(*card).size(), 6);
        QVERIFY(!card->round().isCountingUp());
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
        card->round().setBet(2);
        pick({1, 2, 3, 4, 5});
        play(QList<int>{1, 2, 3, 4} + misses(16));
        const PlayerRecordTable settled = state().session().record();
        for (int tick = 0; tick < 3; ++tick)
            card->round().countUpTick();
        program->sound.played.clear();
        QCOMPARE(QApplication::focusWidget(), card.get());  // waiting on the screen itself
        if (way == QLatin1String("click"))
            QTest::mouseClick(tile(*card, 60), Qt::LeftButton);  // a locked tile
        else
            press(way == QLatin1String("space") ? Qt::Key_Space : Qt::Key_Return);
        QVERIFY(!card->round().isCountingUp());
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000438"));
        QCOMPARE(state().session().record(), settled);
        QCOMPARE(program->sound.played, QList<QByteArray>{Sounds::wave("CASH", "CUSTOM")});
        QCOMPARE(offered(*card).size(), 6);
        QCOMPARE(QApplication::focusWidget(), actionButton(*card, Round::Play));
        QVERIFY(card->round().isLocked());
        QCOMPARE(card->round().card().PickCount, 5);  // the click picked nothing
        // No game was started by the key that ended the count-up.
        QCOMPARE(caption(*card, "lblDrawing")->text(), QStringLiteral("Winner Paid............. 40"));
    }

    // After a game the keyboard is on PLAY, where Return plays the next; with no credits left, on
    // EXIT. A player who moved it meanwhile finds it where it was put.
    void theKeyboardGoesToPlayAfterAGame_data()
    {
        QTest::addColumn<qint64>("credits");
        QTest::addColumn<bool>("win");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("focused");
        QTest::newRow("no win") << qint64(400) << false << false << int(Round::Play);
        QTest::newRow("a win counted up") << qint64(400) << true << false << int(Round::Play);
        QTest::newRow("no credits left") << qint64(1) << false << false << int(Round::Exit);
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
        QCOMPARE(caption(*card, "lblDrawing")->text(),
                 win ? QStringLiteral("Winner Paid............. 15") : QStringLiteral("   Game Over "));
        if (win) {
            QVERIFY(card->round().isCountingUp());
            if (moved)
                control<SoundSwitch>(*card, "imgSound")->setFocus();
            while (card->round().isCountingUp())
                card->round().countUpTick();
        }
        QWidget* expected = focused >= 0 ? static_cast<QWidget*>(actionButton(*card, focused))
                                         : control<SoundSwitch>(*card, "imgSound");
        QCOMPARE(QApplication::focusWidget(), expected);
    }

    // Return plays from the card and from PLAY; on any other control it presses that control.
    void returnPressesTheFocusedControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("a tile") << "tile"
                                << "played";
        QTest::newRow("PLAY") << "PLAY"
                              << "played";
        QTest::newRow("EXIT") << "EXIT"
                              << "exited";
        QTest::newRow("NEW") << "NEW"
                             << "cleared";
        QTest::newRow("bet up") << "bet"
                                << "raised";
        QTest::newRow("HELP") << "HELP"
                              << "help";
    }
    void returnPressesTheFocusedControl()
    {
        QFETCH(QString, control);
        QFETCH(QString, outcome);
        QVERIFY(activate());
        pick({1, 2});
        QSignalSpy helped(card.get(), &frmCard::helpRequested);
        QSignalSpy exited(card.get(), &frmCard::exited);
        QWidget* focus = control == QLatin1String("tile")   ? static_cast<QWidget*>(tile(*card, 30))
                         : control == QLatin1String("PLAY") ? actionButton(*card, Round::Play)
                         : control == QLatin1String("EXIT") ? actionButton(*card, Round::Exit)
                         : control == QLatin1String("NEW")  ? actionButton(*card, Round::New)
                         : control == QLatin1String("bet")  ? picture(*card, indexed("Image2", 0))
                                                            : picture(*card, "Image3");
        focus->setFocus();
        program->random.scriptBalls(misses(20));
        press(Qt::Key_Return);
        QCOMPARE(caption(*card, "credits")->text(),
                 outcome == QLatin1String("played") ? QStringLiteral("0000399") : QStringLiteral("0000400"));
        QCOMPARE(exited.size(), outcome == QLatin1String("exited") ? 1 : 0);
        QCOMPARE(card->round().card().PickCount, outcome == QLatin1String("cleared") ? 0 : 2);
        QCOMPARE(card->round().card().bet, outcome == QLatin1String("raised") ? 2 : 1);
        QCOMPARE(helped.size(), outcome == QLatin1String("help") ? 1 : 0);
        QCOMPARE(card->round().card().NumberStates[30], CardState::NotPicked);  // Return never picks
    }

    // The settled game is on the disk while its win is still being counted up.
    void aSettledGameIsSavedBeforeItsCountUp()
    {
        state().session().setPlayer(QStringLiteral("Ann"));
        state().session().setCell(1, 33, 400);
        pick({1, 2, 3, 4, 5});
        play(QList<int>{1, 2, 3, 4} + misses(16));
        QVERIFY(card->round().isCountingUp());
        state().waitForSaves();
        QVERIFY(card->round().isCountingUp());
        PlayerRecordTable saved;
        QCOMPARE(loadRecord(saved, QStringLiteral("Ann")).status, LoadStatus::Loaded);
        QCOMPARE(saved, state().session().record());
        QCOMPARE(saved(5, 4), 1);
        QCOMPARE(saved.credits(), 419);
    }

    void theBetFallsToTheCreditsLeft()
    {
        openCard(QStringLiteral("Classic Keno"), 13, 8);
        pick({1, 2, 3, 4, 5});
        play(misses(20));
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000005"));
        QCOMPARE(caption(*card, "coinsPlayed")->text(), QStringLiteral("5"));
        QCOMPARE(state().session().record()(3, 33), 5);
        QCOMPARE(payWin(*card, 0)->text(), QStringLiteral("20"));  // 3 hits pay 4 per coin
        QCOMPARE(offered(*card).size(), 6);
    }

    void noCreditsLeaveOnlyExitAndStats()
    {
        // The bet takes all 3 credits. The picks are still there, but with 0 credits they are not
        // enough to bring PLAY back; Shape1, which is hidden during a draw, is shown again.
        openCard(QStringLiteral("Classic Keno"), 3, 3);
        pick({1, 2});
        play(misses(20));
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000000"));
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        QVERIFY(!control<RoundedShape>(*card, "Shape1")->isHidden());
    }

    void aBetAboveTheCreditsLeavesEXITAndSTATS()
    {
        // A bet of 8 on 2 credits is still played and leaves 2 - 8 = -6. No further game is
        // offered from there.
        openCard(QStringLiteral("Classic Keno"), 2, 8);
        pick({1, 2});
        play(misses(20));
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("-0000006"));
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
    }

    void noCreditsAndAWinOffersExitDuringTheCountUp()
    {
        openCard(QStringLiteral("Classic Keno"), 2, 2);
        state().session().setPlayer(QStringLiteral("Ann"));
        pick({1, 2, 3, 4});
        play(QList<int>{1, 2, 3} + misses(17));  // 3 of 4: 5 per coin
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        QCOMPARE(state().session().record()(1, 33), 10);
        QSignalSpy exited(card.get(), &frmCard::exited);
        card->round().press(Round::Exit);  // in the middle of the count-up
        QCOMPARE(exited.size(), 1);
        QVERIFY(!card->round().isCountingUp());
        PlayerRecordTable saved;
        QCOMPARE(loadRecord(saved, state().session().player()).status, LoadStatus::Loaded);
        QCOMPARE(saved(1, 33), 10);
    }

    void newAndEditAfterAGame()
    {
        pick({1, 2, 3});
        play(QList<int>{1} + misses(19));
        QCOMPARE(tile(*card, 1)->pictureId(), QStringLiteral("HIT"));
        // A drawn number that was not picked shows the picture numbered 100 higher, 141 for 41,
        // while a picked one waiting for a draw shows 200.
        QCOMPARE(tile(*card, 41)->pictureId(), QStringLiteral("141"));

        // EDIT takes the marks of the draw off the tiles but keeps the three picks, the hit count
        // and the pay table.
        card->round().press(Round::Edit);
        QCOMPARE(tile(*card, 1)->pictureId(), QStringLiteral("200"));
        QCOMPARE(tile(*card, 41)->pictureId(), QStringLiteral("41"));
        QVERIFY(!card->round().isLocked());
        QCOMPARE(card->round().card().PickCount, 3);
        QCOMPARE(caption(*card, "hitsshow")->text(), QStringLiteral("1"));
        QVERIFY(!payHits(*card, 1)->isHidden());

        play(misses(20));
        // NEW drops the picks as well and hides the hit count, so the card is back below the two
        // picks a game needs.
        card->round().press(Round::New);
        QCOMPARE(card->round().card().PickCount, 0);
        QCOMPARE(tile(*card, 1)->pictureId(), QStringLiteral("1"));
        QVERIFY(!card->round().isLocked());
        QVERIFY(caption(*card, "hitsshow")->isHidden() && caption(*card, "hitsshowit")->isHidden());
        QCOMPARE(offered(*card), (QStringList{"EXIT", "STATS"}));
        QVERIFY(!payHits(*card, 0)->isHidden());  // the last table stays until the next click
        // A single pick has no pay table of its own, so this click takes the old one away.
        card->round().toggle(9);
        QVERIFY(payHits(*card, 0)->isHidden());
        QVERIFY(control<BlinkTimer>(*card, "Timer2")->isActive());
    }

    // One whole game from the keyboard alone: the arrows move the focus over the card, Space picks
    // the tile under it, Enter plays; a screen reader hears each tile the focus lands on.
    void aWholeGameFromTheKeyboard()
    {
        QVERIFY(activate());
        QCOMPARE(QApplication::focusWidget(), tile(*card, 1));

        // The tile itself takes the focus, so a screen reader says the tile's own name.
        QStringList heard;
        press(Qt::Key_Right);
        heard << nameOf(QApplication::focusWidget());
        press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), tile(*card, 12));
        QCOMPARE(card->focusNumber(), 12);
        press(Qt::Key_Space);
        QCOMPARE(card->round().card().NumberStates[12], CardState::Picked);
        QCOMPARE(tile(*card, 12)->pictureId(), QStringLiteral("200"));
        QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("Number 12, picked"));
        press(Qt::Key_Left);
        heard << nameOf(QApplication::focusWidget());
        press(Qt::Key_Space);
        heard << nameOf(QApplication::focusWidget());
        press(Qt::Key_Space);  // unpicked, as a second click does
        QCOMPARE(card->round().card().NumberStates[11], CardState::NotPicked);
        press(Qt::Key_Space);
        QCOMPARE(card->round().card().PickCount, 2);
        QCOMPARE(offered(*card).size(), 6);
        QCOMPARE(payHits(*card, 0)->isHidden(), false);  // the pay table, as after a click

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
        QVERIFY(!card->round().isDrawing());
        QCOMPARE(caption(*card, "lblDrawing")->text(), QStringLiteral("   Game Over "));
        QCOMPARE(caption(*card, "hitsshow")->text(), QStringLiteral("1"));
        QCOMPARE(tile(*card, 12)->pictureId(), QStringLiteral("HIT"));
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000399"));
        QCOMPARE(state().session().record()(2, 1), 1);  // two spots, one hit: one game in the statistics

        // EDIT from the keyboard leads back to the card, where the next game is picked.
        actionButton(*card, Round::Edit)->setFocus();
        press(Qt::Key_Space);
        QVERIFY(!card->round().isLocked());
        QCOMPARE(QApplication::focusWidget(), tile(*card, 70));
    }

    // Four overlapping cards marked on the one board, by mouse and by keys: the switch beside the
    // card says and changes the card being marked, the board shows that card as the single card
    // is shown and the others' numbers in their corners and colours, the pay table is the marked
    // card's, and the switch's tooltip gives the whole ticket's exact odds.
    void fourCardsAreMarkedOnOneBoard()
    {
        QVERIFY(activate());
        auto* cards = card->findChild<CardSwitch*>(QStringLiteral("cardSwitch"));
        QVERIFY(cards && cards->isVisible());
        const auto clickTile = [this](int n) { QTest::mouseClick(tile(*card, n), Qt::LeftButton); };
        for (int n : {1, 2, 3})
            clickTile(n);

        // Card 2 by the mouse: an empty card, card 1's numbers in its corner.
        QTest::mouseClick(cards, Qt::LeftButton, {}, cards->cardRect(1).center());
        QCOMPARE(card->round().markedCard(), 1);
        QCOMPARE(cards->marked(), 1);
        QCOMPARE(tile(*card, 1)->pictureId(), QStringLiteral("1"));
        QCOMPARE(tile(*card, 1)->cornerMarks()[0], CardSwitch::colour(0));
        QVERIFY(!payHits(*card, 0)->isVisible());  // no spots on card 2 yet
        for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
            clickTile(n);
        QCOMPARE(tile(*card, 2)->pictureId(), QStringLiteral("200"));
        QCOMPARE(tile(*card, 2)->cornerMarks()[0], CardSwitch::colour(0));
        QVERIFY(!tile(*card, 2)->cornerMarks()[1].isValid());  // the marked card's own look is its picture
        QVERIFY(payHits(*card, 6)->isVisible());               // ten spots: seven rows

        // Card 3 by the keyboard alone: its key, then the arrows and Space on the card.
        press(Qt::Key_3);
        QCOMPARE(card->round().markedCard(), 2);
        card->focusCard();
        press(Qt::Key_Space);  // the tile under the focus
        const int first = card->focusNumber();
        press(Qt::Key_Right);
        press(Qt::Key_Space);
        QCOMPARE(card->round().ticket().spots(2), (QList<int>{first, first + 1}));
        QCOMPARE(tile(*card, first)->cornerMarks()[0].isValid(), first <= 3);
        // Card 4 from the switch itself, reached by Tab.
        cards->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Right);
        QCOMPARE(card->round().markedCard(), 3);
        for (int n : {3, 30})
            clickTile(n);
        QCOMPARE(tile(*card, 3)->cornerMarks(),
                 (PictureBox::Corners{CardSwitch::colour(0), CardSwitch::colour(1),
                                      first == 3 || first + 1 == 3 ? CardSwitch::colour(2) : QColor()}));
        QVERIFY(tile(*card, 30)->hasFocus());  // a click takes the keyboard to the card
        cards->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Home);
        QCOMPARE(card->round().markedCard(), 0);
        QCOMPARE(tile(*card, 3)->pictureId(), QStringLiteral("200"));
        QCOMPARE(tile(*card, 3)->cornerMarks()[0], QColor());

        const Ticket& ticket = card->round().ticket();
        QCOMPARE(ticket.playingCount(), 4);
        const TicketOdds::Figures odds = TicketOdds::of(*card->round().card().variant, ticket);
        QVERIFY(cards->toolTip().contains(Odds::chanceText(odds.anyWin)));
        QVERIFY(cards->toolTip().contains(Odds::returnText(odds.returnToPlayer)));

        // The colours of the cards stay apart in grey.
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b)
                QVERIFY(std::abs(qGray(CardSwitch::colour(a).rgb()) - qGray(CardSwitch::colour(b).rgb())) >= 30);
        }
    }

    // After a game of several cards the band says the ticket's win and each card's hits and win;
    // a game of one card says it as the single card does.
    void theBandSaysEachCardsResult()
    {
        pick({1, 2, 3});
        card->round().markCard(1);
        pick({1, 2});
        card->round().markCard(0);
        play(QList<int>{1, 2, 3} + misses(17));
        while (card->round().isCountingUp())
            card->round().countUpTick();
        QLabel* band = caption(*card, "lblCards");
        QVERIFY(band->isVisible());
        QCOMPARE(caption(*card, "lblDrawing")->text(), QStringLiteral("Winner Paid............. 60"));
        QVERIFY(!caption(*card, "hitsshow")->isVisible());  // each card's hits are on the band
        QCOMPARE(Controls::wholeText(band), QStringLiteral("Hits/win  1: 3/45  2: 2/15"));
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000458"));

        card->round().press(Round::Edit);
        card->round().markCard(1);
        card->round().press(Round::New);  // card 1 alone plays
        play(QList<int>{1, 2, 3} + misses(17));
        while (card->round().isCountingUp())
            card->round().countUpTick();
        QVERIFY(!band->isVisible());
        QCOMPARE(caption(*card, "lblDrawing")->text(), QStringLiteral("Winner Paid............. 45"));
        QVERIFY(caption(*card, "hitsshow")->isVisible());
    }

    // Keno Wild on the screen: the wild ball, off every card, counts for each card by the rule of
    // one card, and the band says so card by card.
    void theWildBallCountsForEachCard()
    {
        openCard(QStringLiteral("Keno Wild"));
        pick({1, 2, 3, 4, 5});
        card->round().markCard(1);
        pick({2, 40});
        card->round().markCard(2);
        pick({1, 2});
        card->round().markCard(3);
        pick({7, 8, 9});
        card->round().markCard(0);
        play(QList<int>{1, 2} + misses(17) + QList<int>{70});
        while (card->round().isCountingUp())
            card->round().countUpTick();
        // Three hits of five pay 1 a coin, two of two pay 2 (card 2's second is the wild ball;
        // card 3 has all its picks hit without it), one of three pays nothing.
        QCOMPARE(Controls::wholeText(caption(*card, "lblCards")),
                 QStringLiteral("Hits/win  1: 3/1  2: 2/2  3: 2/2  4: 1/0"));
        QCOMPARE(caption(*card, "lblDrawing")->text(), QStringLiteral("Winner Paid............. 5"));
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000401"));
    }

    // Tab goes from the card to the six buttons, the bet and speed arrows, HELP, the speaker,
    // RECALL and the card being marked, and back; Space presses the picture control it is on.
    void tabReachesEveryControl()
    {
        QVERIFY(activate());
        pick({1, 2});
        QStringList order;
        for (int i = 0; i < 14; ++i) {
            press(Qt::Key_Tab);
            order << nameOf(QApplication::focusWidget());
        }
        QCOMPARE(order, (QStringList{"Exit", "Statistics", "New card", "Edit card", "Auto play", "Play",
                                     "Raise the bet", "Faster", "Slower", "Help", "Sound on", "Game recall",
                                     "Card being marked (1 to 4)", "Number 1, picked"}));
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), card->findChild<QWidget*>(QStringLiteral("cardSwitch")));
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), picture(*card, "imgRecall"));
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), control<SoundSwitch>(*card, "imgSound"));
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), picture(*card, "Image3"));
        press(Qt::Key_Backtab);
        press(Qt::Key_Backtab);
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), picture(*card, indexed("Image2", 0)));
        press(Qt::Key_Space);
        QCOMPARE(card->round().card().bet, 2);
        QCOMPARE(picture(*card, indexed("Image2", 0))->pictureId(),
                 QStringLiteral("UP"));  // raised again after the press
    }

    // The focus frame is plain on the tile: its edge turns black, just inside it white.
    void theFocusedTileWearsAFrame()
    {
        // Tile 1 has the focus once the window is active; tile 2, without it, is the comparison.
        QVERIFY(activate());
        const QImage focused = tile(*card, 1)->grab().toImage();
        const QImage other = tile(*card, 2)->grab().toImage();
        // Pixel column 1 lies on the tile's left edge and column 3 just inside it, so one sample
        // falls on each ring of the frame.
        QCOMPARE(focused.pixelColor(1, 20), QColor(Qt::black));
        QCOMPARE(focused.pixelColor(3, 20), QColor(Qt::white));
        QVERIFY(other.pixelColor(1, 20) != QColor(Qt::black));
        QVERIFY(other.pixelColor(3, 20) != QColor(Qt::white));
    }

    void enterPlaysOnlyWhilePlayIsOffered()
    {
        // Nothing is picked yet, so PLAY is not on offer and Return must not take a bet.
        QTest::keyClick(card.get(), Qt::Key_Return);
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000400"));
        pick({1, 2});
        program->random.scriptBalls(misses(20));
        QTest::keyClick(card.get(), Qt::Key_Return);
        QCOMPARE(caption(*card, "credits")->text(), QStringLiteral("0000399"));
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
            return tile(*card, 70)->pictureId() + QLatin1Char('/')
                   + Controls::textColor(caption(*card, "lblDrawing")).name();
        };
        constexpr int Ticks = 40;
        state().blink().setCount(3);
        QStringList everyTick;
        QList<int> counts;
        for (int tick = 0; tick < Ticks; ++tick) {
            card->blinkTick();
            everyTick << look();
            counts << state().blink().count();
        }

        state().blink().setCount(3);
        QCOMPARE(control<BlinkTimer>(*card, "Timer2")->interval(), 20);  // the first wake comes at the first tick
        int ticks = 0;
        QList<int> sleeps;
        while (ticks + control<BlinkTimer>(*card, "Timer2")->interval() / 20 <= Ticks) {
            const int ran = control<BlinkTimer>(*card, "Timer2")->interval() / 20;
            sleeps << ran;
            for (int slept = ticks; slept < ticks + ran - 1; ++slept)
                QCOMPARE(everyTick[slept], ticks == 0 ? everyTick[0] : everyTick[ticks - 1]);
            control<BlinkTimer>(*card, "Timer2")->wake();
            ticks += ran;
            QCOMPARE(look(), everyTick[ticks - 1]);
            QCOMPARE(state().blink().count(), counts[ticks - 1]);
        }
        QCOMPARE(sleeps.mid(0, 4), (QList<int>{1, 3, 5, 5}));
    }

    void theWildBallBlinks()
    {
        openCard(QStringLiteral("Keno Wild"));
        pick({1, 2, 3, 4});
        play(QList<int>{1, 2} + misses(17) + QList<int>{70});
        QCOMPARE(card->round().card().HitCount, 3);
        QCOMPARE(tile(*card, 70)->pictureId(), QStringLiteral("WILD1"));
        QVERIFY(control<BlinkTimer>(*card, "Timer2")->isActive());
        QStringList seen;
        state().blink().setCount(1);
        for (int tick = 0; tick < 10; ++tick) {
            card->blinkTick();
            seen << tile(*card, 70)->pictureId() + QLatin1Char('/')
                        + Controls::textColor(caption(*card, "lblDrawing")).name();
        }
        const QString hidden = QStringLiteral("WILD1/#000000");
        const QString blue = QStringLiteral("WILD2/#0000ff");
        QCOMPARE(seen, (QStringList{hidden, hidden, hidden, hidden, hidden, blue, blue, blue, blue, blue}));
        card->round().press(Round::Edit);  // the wild ball stops blinking
        card->blinkTick();
        QCOMPARE(tile(*card, 70)->pictureId(), QStringLiteral("70"));
    }

    void aCloseIsExitWhereExitIsOffered()
    {
        state().session().setPlayer(QStringLiteral("Ann"));
        pick({1, 2});
        program->pacing.hold = true;
        play(misses(20));
        QSignalSpy exited(card.get(), &frmCard::exited);
        card->close();
        QCOMPARE(exited.size(), 0);  // the draw goes on and is settled first
        program->pacing.runAll();
        QCOMPARE(state().session().record()(2, 0), 1);
        card->round().setSeriesRunning(true);  // an auto play series covers the buttons
        card->close();
        QCOMPARE(exited.size(), 0);
        card->round().setSeriesRunning(false);
        card->close();
        QCOMPARE(exited.size(), 1);
        QVERIFY(QFile::exists(program->file(QStringLiteral("AnnCLASSIC.KSF"))));
    }

    // Escape on the game screen is EXIT as the mouse presses it, in every situation the screen
    // can be in: where the click leaves, so does the key, with the same boxes on the way; where
    // the click finds no EXIT to press, the key leaves nothing either.
    void escapeIsTheMouseOnExit_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("the card") << "card" << true;
        QTest::newRow("on a button") << "button" << true;
        QTest::newRow("a draw running") << "draw" << false;
        QTest::newRow("a count-up with EXIT offered") << "count-up" << true;
        QTest::newRow("a series running") << "series" << false;
        QTest::newRow("a save that fails") << "full disk" << true;
    }
    void escapeIsTheMouseOnExit()
    {
        QFETCH(QString, situation);
        QFETCH(bool, leaves);
        struct Outcome
        {
            qsizetype exits = 0;
            QStringList boxes;
            bool countingUp = false;
            qint64 credits = 0;
        };
        const auto outcome = [&](bool escape) {
            if (situation == QLatin1String("count-up"))
                openCard(QStringLiteral("Classic Keno"), 2, 2);  // no credits left: EXIT alone
            else
                openCard();
            state().session().setPlayer(QStringLiteral("Ann"));
            if (!activate() || !QTest::qWaitForWindowExposed(card.get()))
                return Outcome{-1, {}, false, 0};
            pick({1, 2, 3, 4});
            if (situation == QLatin1String("button"))
                actionButton(*card, Round::Stats)->setFocus();
            if (situation == QLatin1String("draw")) {
                program->pacing.hold = true;
                play(misses(20));
            }
            if (situation == QLatin1String("count-up"))
                play(QList<int>{1, 2, 3} + misses(17));  // 3 of 4: 5 per coin
            if (situation == QLatin1String("series")) {
                // As auto play runs one: the progress box over the buttons.
                card->round().setSeriesRunning(true);
                card->round().showSeriesProgress();
            }
            std::unique_ptr<DiskFullAfter> full;
            if (situation == QLatin1String("full disk"))
                full = std::make_unique<DiskFullAfter>(8);
            QSignalSpy exited(card.get(), &frmCard::exited);
            if (escape) {
                press(Qt::Key_Escape);
            } else {
                // Where EXIT lies on the screen, whatever is there now.
                const QPoint exit = actionButton(*card, Round::Exit)->geometry().center();
                QTest::mouseClick(card->windowHandle(), Qt::LeftButton, {}, exit);
            }
            full.reset();
            program->pacing.runAll();  // a draw held is settled
            QStringList boxes;
            for (const FakeMessageBoxes::Shown& box : std::as_const(program->messages.shown))
                boxes << box.title + (box.owner == card.get() ? QStringLiteral(" over the card") : QString());
            return Outcome{exited.size(), boxes, card->round().isCountingUp(), card->round().card().credits};
        };
        const Outcome clicked = outcome(false);
        const Outcome escaped = outcome(true);
        QCOMPARE(escaped.exits, qsizetype(leaves ? 1 : 0));
        QCOMPARE(escaped.exits, clicked.exits);
        QCOMPARE(escaped.boxes, clicked.boxes);
        QCOMPARE(escaped.countingUp, clicked.countingUp);
        QCOMPARE(escaped.credits, clicked.credits);
        if (situation == QLatin1String("full disk"))
            QCOMPARE(escaped.boxes, QStringList{QStringLiteral("The Record Was Not Saved over the card")});
        else
            QCOMPARE(escaped.boxes, QStringList());
    }
};

// The tests show a window, move the focus and grab its pixels, so they need the full application
// object, unlike a test run with QTEST_GUILESS_MAIN.
QTEST_MAIN(TestCard)
#include "test_card.moc"
