#include "CardControls.h"
#include "KeptGames.h"
#include "TestSeams.h"

#include "game/frmCard.h"
#include "history/CreditsChart.h"
#include "history/DrawBoardView.h"
#include "history/frmRecall.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <numeric>

namespace {

const QList<int> Picks = {5, 12, 40, 41, 77};
// Nineteen balls, two of them picks (12 and 40); the twentieth comes from each case.
const QList<int> FirstBalls = {12, 1, 2, 40, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19, 20, 21, 22};

PictureBox* shownTile(const frmRecall& recall, int n) { return control<PictureBox>(recall, indexed("Image1", n)); }
PictureBox* shownBall(const frmRecall& recall, int place)
{
    return control<PictureBox>(recall, indexed("imgBall", place));
}
QString text(const frmRecall& recall, const char* name) { return control<QLabel>(recall, QLatin1String(name))->text(); }
QPushButton* button(const frmRecall& recall, const char* name)
{
    return control<QPushButton>(recall, QLatin1String(name));
}

PlayedGame keptGame(qint64 creditsAfter, qint64 win = 0, int bet = 1)
{
    PlayedGame game;
    game.time = QDateTime(QDate(2027, 1, 2), QTime(15, 1));
    game.variant = QStringLiteral("Classic Keno");
    game.bet = bet;
    game.picks = Picks;
    std::iota(game.balls.begin(), game.balls.end(), 41);
    game.win = win;
    game.creditsAfter = creditsAfter;
    return game;
}

}  // namespace

class TestFrmRecall : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<frmCard> card;

    std::unique_ptr<frmRecall> recallOver(const QList<PlayedGame>& games)
    {
        auto recall = std::make_unique<frmRecall>(card.get(), games);
        recall->show();
        recall->activateWindow();
        if (!QTest::qWaitForWindowActive(recall.get()))
            qFatal("the recall screen never became active");
        return recall;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init()
    {
        program = std::make_unique<TestProgram>();
        card = std::make_unique<frmCard>(program->state);
        card->show();
    }
    void cleanup()
    {
        card.reset();
        program.reset();
    }

    // The card of a kept game is the game screen's card at that game's end, tile for tile, with the
    // twenty balls in their order and the game's figures; here the game is played on the game
    // screen itself and then shown from what was kept of it.
    void showsAKeptGameAsTheCardShowedIt_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("lastBall");
        QTest::addColumn<QString>("lastPicture");
        QTest::addColumn<int>("hits");
        QTest::addColumn<QString>("status");
        QTest::newRow("classic") << "Classic Keno" << 60 << "160" << 2 << "   Game Over ";
        QTest::newRow("wild ball off the picks") << "Keno Wild" << 60 << "WILD1" << 3 << "Winner Paid............. 1";
        QTest::newRow("wild ball on a pick") << "Keno Wild" << 77 << "WILD1" << 3 << "Winner Paid............. 1";
    }
    void showsAKeptGameAsTheCardShowedIt()
    {
        QFETCH(QString, variant);
        QFETCH(int, lastBall);
        QFETCH(QString, lastPicture);
        QFETCH(int, hits);
        QFETCH(QString, status);
        Round& round = card->round();
        round.setVariant(*GameVariants::byTitle(variant));
        round.setCredits(400);
        for (int n : Picks)
            round.toggle(n);
        program->random.scriptBalls(FirstBalls + QList<int>{lastBall});
        round.press(Round::Play);
        program->pacing.runAll();
        while (round.isCountingUp())
            round.countUpTick();
        QCOMPARE(round.card().HitCount, hits);

        PlayedGame game = keptGame(round.card().credits, round.card().WinCredits);
        game.variant = variant;
        std::copy(round.card().DrawnBalls.begin() + 1, round.card().DrawnBalls.end(), game.balls.begin());
        game.wildBall = round.card().variant->wildTwentiethBall;
        game.hits = round.card().HitCount;
        game.autoPlay = true;
        const auto recall = recallOver({keptGame(400), game});

        for (int n = 1; n <= 80; ++n)
            QCOMPARE(shownTile(*recall, n)->pictureId(), tile(*card, n)->pictureId());
        // What those are, plainly: picks, hits, drawn numbers, the last ball.
        QCOMPARE(shownTile(*recall, 5)->pictureId(), QStringLiteral("200"));
        QCOMPARE(shownTile(*recall, 12)->pictureId(), QStringLiteral("HIT"));
        QCOMPARE(shownTile(*recall, 1)->pictureId(), QStringLiteral("101"));
        QCOMPARE(shownTile(*recall, 80)->pictureId(), QStringLiteral("80"));
        QCOMPARE(shownTile(*recall, lastBall)->pictureId(), lastPicture);
        QCOMPARE(shownTile(*recall, lastBall)->accessibleName(),
                 lastPicture == QLatin1String("WILD1") ? QStringLiteral("Number %1, wild ball").arg(lastBall)
                                                       : QStringLiteral("Number %1, drawn").arg(lastBall));
        for (int place = 1; place <= 20; ++place) {
            const int ball = round.card().DrawnBalls[place];
            QCOMPARE(shownBall(*recall, place)->pictureId(), tile(*card, ball)->pictureId());
        }
        QCOMPARE(shownBall(*recall, 1)->accessibleName(), QStringLiteral("Ball 1: Number 12, hit"));

        QCOMPARE(text(*recall, "lblDrawing"), status);
        QCOMPARE(text(*recall, "lblDrawing"), caption(*card, "lblDrawing")->text());
        QCOMPARE(text(*recall, "hitsshow"), QString::number(hits));
        QCOMPARE(text(*recall, "lblVariant"), variant);
        QCOMPARE(text(*recall, "lblSpots"), QStringLiteral("5"));
        QCOMPARE(text(*recall, "lblBet"), QStringLiteral("1"));
        QCOMPARE(text(*recall, "lblHits"), QString::number(hits));
        QCOMPARE(text(*recall, "lblWin"), QString::number(game.win));
        QCOMPARE(text(*recall, "lblCredits"), QString::number(round.card().credits));
        QCOMPARE(text(*recall, "lblPlayedBy"), QStringLiteral("Auto play"));
        QVERIFY2(text(*recall, "lblDate").startsWith(QLatin1String("1/2/27 3:01")),
                 qPrintable(text(*recall, "lblDate")));
        QCOMPARE(text(*recall, "lblPosition"), QStringLiteral("Game 2 of 2"));
        for (QPushButton* b : recall->findChildren<QPushButton*>())
            QVERIFY(!b->accessibleName().isEmpty() && !b->accessibleName().contains(QLatin1Char('&')));
    }

    // The arrows and page keys step back and forth, Home and End go to the first and the last,
    // wherever the keyboard is; the buttons do the same and are away where they can do nothing.
    void stepsThroughEveryKeptGame()
    {
        const auto recall = recallOver({keptGame(401), keptGame(402), keptGame(403), keptGame(404)});
        const auto shown = [&recall] { return text(*recall, "lblCredits").toInt(); };
        QCOMPARE(shown(), 404);
        QVERIFY(!button(*recall, "cmdNext")->isEnabled() && !button(*recall, "cmdLast")->isEnabled());
        const QList<std::pair<Qt::Key, int>> steps = {
            {Qt::Key_Left, 403},  {Qt::Key_PageUp, 402},   {Qt::Key_Home, 401}, {Qt::Key_Left, 401},
            {Qt::Key_Right, 402}, {Qt::Key_PageDown, 403}, {Qt::Key_End, 404},  {Qt::Key_Right, 404}};
        for (const auto& [key, credits] : steps) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(shown(), credits);
        }
        QCOMPARE(text(*recall, "lblPosition"), QStringLiteral("Game 4 of 4"));
        button(*recall, "cmdFirst")->click();
        QCOMPARE(shown(), 401);
        QVERIFY(!button(*recall, "cmdFirst")->isEnabled() && !button(*recall, "cmdPrevious")->isEnabled());
        QVERIFY(button(*recall, "cmdNext")->hasFocus());  // the keyboard is not left on a dead button
        button(*recall, "cmdNext")->click();
        QCOMPARE(shown(), 402);
        button(*recall, "cmdLast")->click();
        QCOMPARE(shown(), 404);
        button(*recall, "cmdPrevious")->click();
        QCOMPARE(shown(), 403);

        // On the other views the arrows are the controls' own.
        button(*recall, "cmdBoard")->click();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        button(*recall, "cmdGame")->click();
        QCOMPARE(shown(), 403);
    }

    // The board is counted when first shown, over the span the player chooses (the last 100 to
    // begin with), and says what is expected and that no number is due.
    void theBoardCountsTheChosenSpan_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("games");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("most");
        QTest::addColumn<QString>("least");
        QTest::newRow("last 10")
            << "cmdLast10" << 10 << "Over the last 10 games each number is expected 2.5 times"
            << "41 (10), 42 (10), 43 (10), 44 (10), 45 (10), 46 (10), 47 (10), 48 (10), 49 (10), 50 (10)"
            << "1 (0), 2 (0), 3 (0), 4 (0), 5 (0), 6 (0), 7 (0), 8 (0), 9 (0), 10 (0)";
        QTest::newRow("last 100")
            << "" << 100 << "Over the last 100 games each number is expected 25 times"
            << "21 (90), 22 (90), 23 (90), 24 (90), 25 (90), 26 (90), 27 (90), 28 (90), 29 (90), 30 (90)"
            << "1 (0), 2 (0), 3 (0), 4 (0), 5 (0), 6 (0), 7 (0), 8 (0), 9 (0), 10 (0)";
        QTest::newRow("all")
            << "cmdAll" << 150 << "Over the last 150 games each number is expected 37.5 times"
            << "21 (90), 22 (90), 23 (90), 24 (90), 25 (90), 26 (90), 27 (90), 28 (90), 29 (90), 30 (90)"
            << "61 (0), 62 (0), 63 (0), 64 (0), 65 (0), 66 (0), 67 (0), 68 (0), 69 (0), 70 (0)";
    }
    void theBoardCountsTheChosenSpan()
    {
        QFETCH(QString, choice);
        QFETCH(int, games);
        QFETCH(QString, expected);
        QFETCH(QString, most);
        QFETCH(QString, least);
        const auto recall = recallOver(KeptGames::threeEras(keptGame(400)));
        auto* board = control<DrawBoardView>(*recall, "picBoard");
        QCOMPARE(board->board().games, 0);  // nothing counted to open the screen
        button(*recall, "cmdBoard")->click();
        QVERIFY(board->isVisible() && !control<QWidget>(*recall, "fraGame")->isVisible());
        if (!choice.isEmpty())
            button(*recall, qPrintable(choice))->click();
        QCOMPARE(board->board().games, games);
        QVERIFY2(text(*recall, "lblExpected").startsWith(expected), qPrintable(text(*recall, "lblExpected")));
        QCOMPARE(text(*recall, "lblMost"), most);
        QCOMPARE(text(*recall, "lblLeast"), least);
        QCOMPARE(text(*recall, "lblShades"),
                 QStringLiteral("Darkest: drawn 0 times; brightest: %1 times.")
                     .arg(most.section(QLatin1Char('('), 1, 1).section(QLatin1Char(')'), 0, 0)));
        QVERIFY(text(*recall, "lblChance").contains(QLatin1String("same chance in every game")));
        QVERIFY(text(*recall, "lblChance").contains(QLatin1String("past draws do not change")));
        // The shade follows the count: the most drawn brightest, the never drawn darkest.
        QVERIFY(board->shade(most.section(QLatin1Char(' '), 0, 0).toInt()).lightness()
                > board->shade(least.section(QLatin1Char(' '), 0, 0).toInt()).lightness());
        QVERIFY(board->accessibleDescription().contains(QLatin1String("21: ")));
    }

    // The chart of the credits has a point for each game and marks the game a loan came before.
    void theCreditsChartMarksTheLoans()
    {
        const auto recall = recallOver(
            {keptGame(395, 0, 5), keptGame(390, 0, 5), keptGame(475, 10, 5), keptGame(470, 0, 5)});
        auto* chart = control<CreditsChart>(*recall, "picCredits");
        button(*recall, "cmdCredits")->click();
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->series().size(), 4);
        QCOMPARE(chart->series()[2].borrowed, 80);
        QVERIFY(chart->accessibleDescription().contains(QLatin1String("1 loan, 80 credits")));
        const QImage image = chart->grab().toImage();
        const QColor loanMark = image.pixelColor(chart->point(2).toPoint());
        const QColor plain = image.pixelColor(chart->point(1).toPoint());
        QCOMPARE(loanMark, QColor(255, 140, 0));
        QVERIFY2(plain.green() > 96 && plain.red() < 32, qPrintable(plain.name()));  // the line's green
        // Higher credits stand higher.
        QVERIFY(chart->point(2).y() < chart->point(1).y());
    }

    // With no games kept the screen says so and offers Done alone; Escape leaves.
    void withNoGamesItSaysSo()
    {
        const auto recall = recallOver({});
        QVERIFY(control<QLabel>(*recall, "lblNoGames")->isVisible());
        QVERIFY(text(*recall, "lblNoGames").startsWith(QLatin1String("No games kept yet")));
        for (const char* hidden : {"fraGame", "fraBoard", "fraCredits", "cmdGame", "cmdBoard", "cmdCredits"})
            QVERIFY2(!control<QWidget>(*recall, QLatin1String(hidden))->isVisible(), hidden);
        QVERIFY(button(*recall, "cmdDone")->hasFocus());
        QSignalSpy finished(recall.get(), &QDialog::finished);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);  // steps nowhere
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!recall->isVisible());
    }
};

QTEST_MAIN(TestFrmRecall)
#include "test_frmrecall.moc"
