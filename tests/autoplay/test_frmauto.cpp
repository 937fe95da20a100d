#include "autoplay/frmAuto.h"
#include "core/HistoryFile.h"

#include "support/CardControls.h"
#include "support/TestGames.h"
#include "support/TestSeams.h"

#include "autoplay/LinedRule.h"
#include "game/frmCard.h"
#include "help/frmhelp.h"
#include "widgets/PictureBox.h"
#include "widgets/ProgressBox.h"
#include "system/Units.h"
#include "resources/Cursors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The balls of one game on a card of the picks 1..4: none, two or all four of them hit.
QList<int> game(int hits)
{
    QList<int> balls;
    for (int n = 1; n <= hits; ++n)
        balls.append(n);
    for (int n = 21; balls.size() < 20; ++n)
        balls.append(n);
    return balls;
}

const QString Result = QStringLiteral(" Result of Auto Play");

// A Classic card with the picks 1..4 at the given credits and bet, and the dialog opened over it.
// A ticket of more cards holds, on each card after the first, 1 and 2 and two numbers no game
// below draws.
struct Fixture
{
    Fixture(qint64 creditsShown, int bet, int cards = 1)
        : card(program.state)
    {
        card.round().setVariant(*GameVariants::byTitle(QStringLiteral("Classic Keno")));
        card.round().setCredits(creditsShown);
        card.round().setBet(bet);
        for (int n = 1; n <= 4; ++n)
            card.round().toggle(n);
        for (int more = 1; more < cards; ++more) {
            card.round().markCard(more);
            for (int n : {1, 2, 60 + more, 70 + more})
                card.round().toggle(n);
        }
        card.round().markCard(0);
        dialog = frmAuto::open(program.state, card.round(), card);
    }
    ~Fixture() { delete dialog; }

    void script(std::initializer_list<int> hitsPerGame)
    {
        for (int hits : hitsPerGame)
            program.random.scriptBalls(game(hits));
    }

    // Types the number of plays and presses "Auto Play". The steps of the series and of its draws
    // are kept, for the test to run.
    void start(const QString& plays)
    {
        program.pacing.hold = true;
        control<QLineEdit>(*dialog, "txtnumbplays")->setText(plays);
        QTest::mouseClick(control<QPushButton>(*dialog, "cmdDoit"), Qt::LeftButton);
    }

    // Runs what is kept until the series has started game n (or none is kept any more).
    void untilGame(qint64 n)
    {
        while (dialog && dialog->playsStarted() < n && program.pacing.runAll(1) > 0) {}
    }

    // Runs the series to its end: its steps and draws, and the count-up of a win while one runs.
    void runSeries()
    {
        for (int i = 0; i < 100000 && dialog && dialog->isSeriesRunning(); ++i) {
            if (card.round().isCountingUp())
                card.round().countUpTick();
            else
                program.pacing.runAll(1);
        }
    }

    void countUp()
    {
        while (card.round().isCountingUp())
            card.round().countUpTick();
    }

    bool unloaded()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }

    QString lastMessage() const
    {
        return program.messages.shown.isEmpty() ? QString() : program.messages.shown.last().text;
    }

    TestProgram program;
    frmCard card;
    QPointer<frmAuto> dialog;
};

// The width of the bar on the game screen's progress box, along its top row.
int barWidth(const ProgressBox& box)
{
    int x = 0;
    while (x < box.canvas().width() && box.canvas().pixelColor(x, 0) == QColor(63, 0, 255))
        ++x;
    return x;
}

}  // namespace

class TestFrmAuto : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void loadShowsCreditsAndMaximum_data();
    void loadShowsCreditsAndMaximum();
    void typingInTheBox();
    void refusals_data();
    void refusals();
    void cancelUnloads_data();
    void cancelUnloads();
    void helpPicture();
    void oneGameWithoutAWin();
    void paysBackWhatItCosts();
    void winWaitsForItsCountUp();
    void progressOfTwentyFive();
    void f10DuringTheThirdOfTen();
    void seriesThatCannotGoOn_data();
    void seriesThatCannotGoOn();
    void theHistoryTellsTheSeriesGamesApart();
    void aSeriesPlaysTheWholeTicket();
};

void TestFrmAuto::layout()
{
    Fixture f(400, 8);
    frmAuto& d = *f.dialog;
    QCOMPARE(d.size(), QSize(Units::px(4872), Units::px(2580)));
    QCOMPARE(d.palette().color(QPalette::Window), QColor(0, 0, 192));
    QVERIFY(!(d.windowFlags() & Qt::WindowTitleHint));
    QVERIFY(!(d.windowFlags() & Qt::WindowSystemMenuHint));
    QCOMPARE(d.cursor().shape(), Cursors::hand().shape());
    QCOMPARE(d.parentWidget(), &f.card);
    QVERIFY(d.isModal() || d.windowModality() != Qt::NonModal);
    // Centred on the game screen, within the width of a window frame.
    QVERIFY((d.frameGeometry().center() - f.card.frameGeometry().center()).manhattanLength() <= 8);

    struct Place
    {
        QWidget* control;
        int left, top, width, height;  // twips; a size of 0 is sized to the text
    };
    const Place places[] = {
        {control<QLabel>(d, "lbltop"), 1728, 0, 0, 0},
        {control<QLabel>(d, "Label1"), 1764, 36, 0, 0},
        {control<LinedRule>(d, "Shape1"), 288, 468, 4368, 48},
        {control<QLabel>(d, "Label2"), 1320, 564, 0, 0},
        {control<QLabel>(d, "lblcredits"), 3324, 564, 0, 0},
        {control<QLabel>(d, "Label3"), 156, 996, 0, 0},
        {control<QLabel>(d, "lblmaxplay"), 3324, 984, 0, 0},
        {control<QLabel>(d, "Label4"), 300, 1560, 0, 0},
        {control<QLineEdit>(d, "txtnumbplays"), 3216, 1524, 1512, 420},
        {control<PictureBox>(d, "Image1"), 180, 2136, 864, 360},
        {control<QPushButton>(d, "cmdDoit"), 2196, 2136, 1212, 360},
        {control<QPushButton>(d, "cmdExit"), 3516, 2136, 1212, 360},
    };
    for (const Place& p : places) {
        QCOMPARE(p.control->pos(), QPoint(Units::px(p.left), Units::px(p.top)));
        if (p.width > 0)
            QCOMPARE(p.control->size(), QSize(Units::px(p.width), Units::px(p.height)));
    }

    QCOMPARE(control<QLabel>(d, "lbltop")->text(), QStringLiteral("Auto Play"));
    QCOMPARE(control<QLabel>(d, "Label1")->text(), QStringLiteral("Auto Play"));
    QCOMPARE(control<QLabel>(d, "lbltop")->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(control<QLabel>(d, "Label1")->palette().color(QPalette::WindowText), QColor(64, 64, 64));
    // The shadow lies behind the title.
    QVERIFY(d.children().indexOf(control<QLabel>(d, "Label1")) < d.children().indexOf(control<QLabel>(d, "lbltop")));
    QCOMPARE(control<LinedRule>(d, "Shape1")->lineColor(), QColor(255, 255, 0));
    QCOMPARE(control<QLabel>(d, "Label2")->text(), QStringLiteral("Current Credits :"));
    QCOMPARE(control<QLabel>(d, "Label3")->text(), QStringLiteral("Maximum Number of Plays :"));
    QCOMPARE(control<QLabel>(d, "Label4")->text(), QStringLiteral("Desired Number of Plays :"));
    for (QLabel* label : {control<QLabel>(d, "Label2"), control<QLabel>(d, "lblcredits"), control<QLabel>(d, "Label3"),
                          control<QLabel>(d, "lblmaxplay"), control<QLabel>(d, "Label4")}) {
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    }
    QVERIFY(control<QLineEdit>(d, "txtnumbplays")->alignment() & Qt::AlignRight);
    QVERIFY(control<QLineEdit>(d, "txtnumbplays")->font().bold());
    QCOMPARE(control<QPushButton>(d, "cmdDoit")->text(), QStringLiteral("Auto &Play"));
    QCOMPARE(control<QPushButton>(d, "cmdExit")->text(), QStringLiteral("&Cancel"));
    QVERIFY(control<QPushButton>(d, "cmdDoit")->font().bold());
    QVERIFY(control<QPushButton>(d, "cmdExit")->font().bold());
    QCOMPARE(control<PictureBox>(d, "Image1")->pictureId(), QStringLiteral("HELP"));
    QVERIFY(!d.isSeriesRunning());
}

void TestFrmAuto::loadShowsCreditsAndMaximum_data()
{
    QTest::addColumn<qint64>("credits");
    QTest::addColumn<int>("bet");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("maximum");
    QTest::newRow("400 at 8") << qint64(400) << 8 << "0000400"
                              << "50";
    QTest::newRow("10 at 3") << qint64(10) << 3 << "0000010"
                             << "3";
    QTest::newRow("fewer than the bet") << qint64(5) << 8 << "0000005"
                                        << "0";
    QTest::newRow("above 32767") << qint64(100000) << 2 << "0100000"
                                 << "50000";
}

void TestFrmAuto::loadShowsCreditsAndMaximum()
{
    QFETCH(qint64, credits);
    QFETCH(int, bet);
    QFETCH(QString, caption);
    QFETCH(QString, maximum);
    TestProgram program;
    frmCard card(program.state);
    card.round().setVariant(*GameVariants::byTitle(QStringLiteral("Classic Keno")));
    card.round().setCredits(credits);
    card.round().setBet(bet);
    QPointer<frmAuto> dialog = frmAuto::open(program.state, card.round(), card);

    QCOMPARE(dialog->playsWanted(), qint64(0));
    QCOMPARE(dialog->playsStarted(), qint64(0));
    QCOMPARE(control<QLabel>(*dialog, "lblcredits")->text(), caption);
    QCOMPARE(dialog->creditsAtLoad(), credits);
    QCOMPARE(control<QLabel>(*dialog, "lblmaxplay")->text(), maximum);
    QCOMPARE(control<QLineEdit>(*dialog, "txtnumbplays")->text(), maximum);
    QCOMPARE(control<QLineEdit>(*dialog, "txtnumbplays")->selectedText(), maximum);
    QVERIFY(dialog->isVisible());
    delete dialog;
}

void TestFrmAuto::typingInTheBox()
{
    Fixture f(400, 8);
    QLineEdit* box = control<QLineEdit>(*f.dialog, "txtnumbplays");
    QTest::keyClicks(box, QStringLiteral("x"));
    QCOMPARE(box->text(), QStringLiteral("50"));
    QTest::keyClicks(box, QStringLiteral("12"));
    QCOMPARE(box->text(), QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("1"));
    // Enter only moves on to "Auto Play".
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!f.dialog->isSeriesRunning());
    QVERIFY(f.dialog->isVisible());
    QVERIFY(f.program.messages.shown.isEmpty());
}

void TestFrmAuto::refusals_data()
{
    QTest::addColumn<qint64>("credits");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("maximum");
    QTest::newRow("0") << qint64(400) << "0"
                       << "50";
    QTest::newRow("above the maximum") << qint64(400) << "51"
                                       << "50";
    QTest::newRow("empty") << qint64(400) << ""
                           << "50";
    QTest::newRow("too large for a count") << qint64(400) << "99999999999999999999"
                                           << "50";
    QTest::newRow("maximum of 0") << qint64(7) << "1"
                                  << "0";
}

void TestFrmAuto::refusals()
{
    QFETCH(qint64, credits);
    QFETCH(QString, typed);
    QFETCH(QString, maximum);
    Fixture f(credits, 8);
    f.start(typed);

    QCOMPARE(f.program.messages.shown.size(), 1);
    QCOMPARE(f.program.messages.shown[0].title, QStringLiteral("Number Of Plays Error."));
    QCOMPARE(f.program.messages.shown[0].text, "Plays Can Not Exceed " + maximum + "\rPlease Try Again!");
    QCOMPARE(control<QLineEdit>(*f.dialog, "txtnumbplays")->text(), maximum);
    QCOMPARE(control<QLineEdit>(*f.dialog, "txtnumbplays")->selectedText(), maximum);
    QVERIFY(f.dialog->isVisible());
    QVERIFY(!f.dialog->isSeriesRunning());
    QVERIFY(!f.card.round().isSeriesRunning());
    QCOMPARE(f.dialog->playsStarted(), qint64(0));
    QCOMPARE(f.card.round().card().credits, credits);
}

void TestFrmAuto::cancelUnloads_data()
{
    QTest::addColumn<bool>("byWindowClose");
    QTest::newRow("Cancel") << false;
    QTest::newRow("window close") << true;
}

void TestFrmAuto::cancelUnloads()
{
    QFETCH(bool, byWindowClose);
    Fixture f(400, 8);
    if (byWindowClose)
        f.dialog->close();
    else
        QTest::mouseClick(control<QPushButton>(*f.dialog, "cmdExit"), Qt::LeftButton);
    QVERIFY(f.unloaded());
    QVERIFY(f.program.messages.shown.isEmpty());
    QCOMPARE(f.card.round().card().credits, qint64(400));
    QVERIFY(f.card.round().offers(Round::Play));
    QVERIFY(control<ProgressBox>(f.card, "picProg")->isHidden());
}

void TestFrmAuto::helpPicture()
{
    Fixture f(400, 8);
    QTest::mousePress(control<PictureBox>(*f.dialog, "Image1"), Qt::LeftButton);
    QCOMPARE(control<PictureBox>(*f.dialog, "Image1")->pictureId(), QStringLiteral("HELP2"));
    QTest::mouseRelease(control<PictureBox>(*f.dialog, "Image1"), Qt::LeftButton);
    QCOMPARE(control<PictureBox>(*f.dialog, "Image1")->pictureId(), QStringLiteral("HELP"));
    auto* help = f.dialog->findChild<frmhelp*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QVERIFY(help->windowModality() != Qt::NonModal);
}

// A series of a ticket of three cards: the dialog counts the games the credits pay for at the
// whole ticket's cost, and each game of the series plays, settles and keeps every card.
void TestFrmAuto::aSeriesPlaysTheWholeTicket()
{
    Fixture f(100, 2, 3);
    f.program.state.session().setPlayer(QStringLiteral("Ann"));
    QCOMPARE(control<QLabel>(*f.dialog, "lblmaxplay")->text(), QStringLiteral("16"));  // 100 / (3 x 2)
    f.script({2, 0});
    f.start(QStringLiteral("2"));
    f.runSeries();
    // Two hits on each card of four pay 2 a coin: 12 won for 6 bet, then 6 lost.
    QCOMPARE(f.card.round().card().credits, qint64(100));
    QCOMPARE(f.lastMessage(), QStringLiteral(" You won 0 credits."));
    const PlayerRecordTable& record = f.program.state.session().record();
    QCOMPARE(record(4, 2), 3);
    QCOMPARE(record(4, 0), 3);
    QCOMPARE(record(4, 2 + 22), 12);
    f.program.state.waitForSaves();
    const QList<PlayedGame> games = loadHistory(QStringLiteral("Ann")).games;
    QCOMPARE(games.size(), 2);
    for (const PlayedGame& game : games) {
        QVERIFY(game.autoPlay);
        QCOMPARE(game.cards.size(), 3);
        QCOMPARE(game.cost(), 6);
    }
    QCOMPARE(creditsOf(games), (QList<qint64>{106, 100}));
}

void TestFrmAuto::oneGameWithoutAWin()
{
    Fixture f(400, 8);
    f.script({0});
    f.start(QStringLiteral("1"));

    // The series runs: the dialog hidden but alive, the game screen's keys the series'.
    QVERIFY(f.dialog);
    QVERIFY(!f.dialog->isVisible());
    QVERIFY(f.dialog->isSeriesRunning());
    QVERIFY(f.card.round().isSeriesRunning());
    QCOMPARE(f.dialog->playsWanted(), qint64(1));
    QVERIFY(f.program.messages.shown.isEmpty());

    // A tick after the start the game is played; with EXIT offered after it, a tick later the
    // series ends.
    QSignalSpy games(&f.card.round(), &Round::settled);
    f.program.pacing.runAll();
    QCOMPARE(f.program.pacing.waits.first(), frmAuto::TickMilliseconds);
    QCOMPARE(f.program.pacing.waits.last(), frmAuto::TickMilliseconds);
    QCOMPARE(games.size(), 1);
    QCOMPARE(f.card.round().card().credits, qint64(392));
    QCOMPARE(f.program.messages.shown.size(), 1);
    QCOMPARE(f.program.messages.shown[0].title, Result);
    QCOMPARE(f.program.messages.shown[0].text, QStringLiteral(" You lost 8 credits."));
    QVERIFY(control<ProgressBox>(f.card, "picProg")->isHidden());
    QCOMPARE(f.dialog->creditsAtEnd(), qint64(392));
    QVERIFY(f.unloaded());

    // Keys reach the game screen again: Enter plays.
    QTest::keyClick(&f.card, Qt::Key_Return);
    QVERIFY(f.card.round().isDrawing());
    f.program.pacing.runAll();
}

void TestFrmAuto::paysBackWhatItCosts()
{
    // Bet 1: the first game pays 2 for two hits, the second nothing.
    Fixture f(400, 1);
    f.script({2, 0});
    f.start(QStringLiteral("2"));
    f.runSeries();
    QCOMPARE(f.card.round().card().credits, qint64(400));
    QCOMPARE(f.lastMessage(), QStringLiteral(" You won 0 credits."));
    QVERIFY(f.unloaded());
}

void TestFrmAuto::winWaitsForItsCountUp()
{
    Fixture f(400, 1);
    f.script({0, 4, 0});
    f.start(QStringLiteral("3"));
    f.program.pacing.runAll();
    // The second game won 75: its count-up runs, PLAY stays hidden, and the series waits.
    QCOMPARE(f.dialog->playsStarted(), qint64(2));
    QVERIFY(f.card.round().isCountingUp());
    const size_t ballsLeft = f.program.random.values.size();
    for (int i = 0; i < 5; ++i) {
        f.program.pacing.runAll();
        f.card.round().countUpTick();
    }
    QCOMPARE(f.dialog->playsStarted(), qint64(2));
    QCOMPARE(f.program.random.values.size(), ballsLeft);
    QVERIFY(!f.card.round().isDrawing());
    QVERIFY(!control<ProgressBox>(f.card, "picProg")->isHidden());
    QVERIFY(f.program.messages.shown.isEmpty());

    f.countUp();
    QCOMPARE(f.card.round().card().credits, qint64(400 - 2 + 75));
    f.program.pacing.runAll();
    QCOMPARE(f.card.round().card().credits, qint64(400 - 3 + 75));
    QCOMPARE(f.lastMessage(), QStringLiteral(" You won 72 credits."));
}

void TestFrmAuto::progressOfTwentyFive()
{
    Fixture f(400, 8);
    f.script({0, 0});
    f.start(QStringLiteral("25"));
    f.untilGame(1);
    const ProgressBox& box = *control<ProgressBox>(f.card, "picProg");
    QVERIFY(!box.isHidden());
    QVERIFY(box.isEnabled());
    QCOMPARE(f.dialog->progressText(), QStringLiteral("1 of 25 - F10 to Stop"));
    QCOMPARE(barWidth(box), 23);
    f.untilGame(2);
    QCOMPARE(f.dialog->progressText(), QStringLiteral("2 of 25 - F10 to Stop"));
    QCOMPARE(barWidth(box), 46);
    QVERIFY(f.program.messages.shown.isEmpty());
}

void TestFrmAuto::f10DuringTheThirdOfTen()
{
    Fixture f(400, 1);
    f.script({0, 0, 2});
    f.start(QStringLiteral("10"));
    QSignalSpy games(&f.card.round(), &Round::settled);

    f.untilGame(2);
    while (f.card.round().isDrawing())
        f.program.pacing.runAll(1);
    QCOMPARE(games.size(), 2);
    // Between games, other keys are dropped: Enter does not play.
    QVERIFY(f.card.round().offers(Round::Play));
    QTest::keyClick(&f.card, Qt::Key_Return);
    QVERIFY(!f.card.round().isDrawing());

    f.untilGame(3);
    QVERIFY(f.card.round().isDrawing());
    // F10 is the key of the game screen's window, where the series runs.
    f.card.show();
    f.card.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.card));
    QTest::keyClick(&f.card, Qt::Key_F10);
    QCOMPARE(f.dialog->playsStarted(), qint64(10));
    QVERIFY(!f.card.round().isSeriesRunning());
    // The third game ends as usual, with the count-up of its win.
    f.program.pacing.runAll();
    QVERIFY(f.card.round().isCountingUp());
    QVERIFY(f.program.messages.shown.isEmpty());
    f.countUp();
    f.program.pacing.runAll();

    QCOMPARE(games.size(), 3);
    QVERIFY(!f.card.round().isDrawing());
    QCOMPARE(f.program.messages.shown.size(), 1);
    QCOMPARE(f.lastMessage(), QStringLiteral(" You lost 1 credits."));
    QVERIFY(f.unloaded());
}

void TestFrmAuto::seriesThatCannotGoOn_data()
{
    QTest::addColumn<qint64>("credits");
    QTest::addColumn<int>("bet");
    QTest::addColumn<int>("raisedBet");
    QTest::addColumn<QList<int>>("hits");
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("result");
    // 10 credits at bet 3 offer 3 games; the bet raised to 5 uses them up in two.
    QTest::newRow("out of credits before the last")
        << qint64(10) << 3 << 5 << QList<int>{0, 0, 0} << 2 << " You lost 10 credits.";
    // Raised to 8: the bet is lowered to the 2 credits left, and these run out in the second game.
    QTest::newRow("bet lowered, then out")
        << qint64(10) << 3 << 8 << QList<int>{0, 0, 0} << 2 << " You lost 10 credits.";
    // 3 credits at bet 1, raised to 3: at 0 credits after the bet the first game wins 6; the series
    // waits for its count-up and goes on.
    QTest::newRow("a win counted up from 0")
        << qint64(3) << 1 << 3 << QList<int>{2, 0, 0} << 3 << " You lost 3 credits.";
    // A last game that leaves exactly 0 ends the series as usual.
    QTest::newRow("last game leaves 0") << qint64(9) << 3 << 3 << QList<int>{0, 0, 0} << 3 << " You lost 9 credits.";
}

void TestFrmAuto::seriesThatCannotGoOn()
{
    QFETCH(qint64, credits);
    QFETCH(int, bet);
    QFETCH(int, raisedBet);
    QFETCH(QList<int>, hits);
    QFETCH(int, games);
    QFETCH(QString, result);
    Fixture f(credits, bet);
    for (int h : hits)
        f.program.random.scriptBalls(game(h));
    f.start(QStringLiteral("3"));
    // The bet arrows stay usable during a series.
    while (f.card.round().card().bet < raisedBet)
        f.card.round().betArrow(0);
    QSignalSpy played(&f.card.round(), &Round::settled);
    f.runSeries();

    QCOMPARE(played.size(), games);
    QCOMPARE(f.program.messages.shown.size(), 1);
    QCOMPARE(f.lastMessage(), result);
    QCOMPARE(f.dialog ? f.dialog->playsStarted() : 0, qint64(0));
    QVERIFY(control<ProgressBox>(f.card, "picProg")->isHidden());
    QVERIFY(f.card.round().offers(Round::Exit));
    QVERIFY(f.unloaded());
}

// The games of a series are in the history as auto play's, the one during which F10 was pressed
// too; a game started by the player after it is not.
void TestFrmAuto::theHistoryTellsTheSeriesGamesApart()
{
    Fixture f(400, 1);
    f.program.state.session().setPlayer(QStringLiteral("Ann"));
    f.script({0, 0, 0});
    f.start("3");
    f.untilGame(2);
    QVERIFY(f.card.round().isDrawing());
    f.card.round().stopSeries();
    f.runSeries();
    f.program.pacing.runAll();
    QVERIFY(f.unloaded());
    f.card.round().press(Round::Play);
    f.program.pacing.runAll();
    f.program.state.waitForSaves();

    QList<bool> autoPlay;
    for (const PlayedGame& game : loadHistory(QStringLiteral("Ann")).games)
        autoPlay.append(game.autoPlay);
    QCOMPARE(autoPlay, (QList<bool>{true, true, false}));
}

QTEST_MAIN(TestFrmAuto)
#include "test_frmauto.moc"
