#include "CardControls.h"
#include "KeptGames.h"
#include "TestSeams.h"

#include "game/CardSwitch.h"
#include "game/frmCard.h"
#include "history/CreditsChart.h"
#include "history/DrawBoardView.h"
#include "history/DrawnBall.h"
#include "history/frmRecall.h"
#include "widgets/Controls.h"
#include "widgets/FiguresView.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

const QList<int> Picks = {5, 12, 40, 41, 77};
// Nineteen balls, two of them picks (12 and 40); the twentieth comes from each case.
const QList<int> FirstBalls = {12, 1, 2, 40, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19, 20, 21, 22};

PictureBox* shownTile(const frmRecall& recall, int n) { return control<PictureBox>(recall, indexed("Image1", n)); }
DrawnBall* shownBall(const frmRecall& recall, int place)
{
    return control<DrawnBall>(recall, indexed("imgBall", place));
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

// What the player sees of a control, in a grab of its whole window (the window's black around
// it included), at the screen's scale.
QImage seen(const QWidget& control, double scale = 1.0)
{
    QImage image((QSizeF(control.size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    QWidget* window = control.window();
    window->render(&image, QPoint(), QRegion(QRect(control.mapTo(window, QPoint(0, 0)), control.size())));
    return image;
}

// The pixels where two looks of one place differ by at least a quarter of the grey scale, as a
// player without colour sees them.
int greyDifference(const QImage& one, const QImage& other)
{
    const QImage a = one.convertToFormat(QImage::Format_Grayscale8);
    const QImage b = other.convertToFormat(QImage::Format_Grayscale8);
    int differing = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) >= 64 ? 1 : 0;
    }
    return differing;
}

// What the focus adds to a control, as a player sees it: the pixels that change clearly when it
// takes the focus, but for a darkness that only joins the window's black around the control (a
// dark frame at its edge runs into the black screen and does not show).
int focusShown(const QImage& focused, const QImage& plain)
{
    const int width = focused.width(), height = focused.height();
    const auto dark = [&focused](QPoint p) { return focused.pixelColor(p).lightness() <= 32; };
    // The window's black: the dark pixels joined to the outside of the control.
    QList<bool> outside(qsizetype(width) * height, false);
    QList<QPoint> open;
    for (int x = 0; x < width; ++x)
        open << QPoint(x, 0) << QPoint(x, height - 1);
    for (int y = 0; y < height; ++y)
        open << QPoint(0, y) << QPoint(width - 1, y);
    while (!open.isEmpty()) {
        const QPoint p = open.takeLast();
        if (p.x() < 0 || p.y() < 0 || p.x() >= width || p.y() >= height || outside[p.y() * width + p.x()] || !dark(p))
            continue;
        outside[p.y() * width + p.x()] = true;
        open << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    int shown = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QColor f = focused.pixelColor(x, y);
            const QColor p = plain.pixelColor(x, y);
            const int change = std::max(
                {std::abs(f.red() - p.red()), std::abs(f.green() - p.green()), std::abs(f.blue() - p.blue())});
            shown += change > 64 && !outside[y * width + x] ? 1 : 0;
        }
    }
    return shown;
}

// The controls the player can use on the screen as it stands, in reading order: row by row from
// the top, and left to right within a row.
QList<QWidget*> usableControls(const frmRecall& recall)
{
    QList<QWidget*> usable;
    for (QWidget* w : recall.findChildren<QWidget*>()) {
        if (w->isVisible() && w->isEnabled() && (qobject_cast<QPushButton*>(w) || qobject_cast<FiguresView*>(w)))
            usable.append(w);
    }
    const auto place = [&recall](const QWidget* w) { return w->mapTo(&recall, QPoint(0, 0)); };
    std::sort(usable.begin(), usable.end(), [&place](const QWidget* a, const QWidget* b) {
        const QPoint pa = place(a), pb = place(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return usable;
}

QStringList names(const QList<QWidget*>& controls)
{
    QStringList listed;
    for (const QWidget* w : controls)
        listed << w->objectName();
    return listed;
}

}  // namespace

class TestFrmRecall : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<frmCard> card;

    // book: the record's loans and credits; by default none borrowed, the last game's credits.
    std::unique_ptr<frmRecall> recallOver(const QList<PlayedGame>& games, std::optional<CreditsBook> book = {})
    {
        const CreditsBook record = book.value_or(CreditsBook{0, games.isEmpty() ? 0 : games.last().creditsAfter});
        auto recall = std::make_unique<frmRecall>(card.get(), games, record);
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
        // Each ball bears its number and is what its tile was on the card: drawn, a hit or the wild ball.
        for (int place = 1; place <= 20; ++place) {
            const int ball = round.card().DrawnBalls[place];
            const QString picture = tile(*card, ball)->pictureId();
            const DrawnBall* shown = shownBall(*recall, place);
            QCOMPARE(shown->number(), ball);
            QCOMPARE(shown->mark(), picture == QLatin1String("HIT")             ? RecallCard::BallMark::Hit
                                    : picture.startsWith(QLatin1String("WILD")) ? RecallCard::BallMark::Wild
                                                                                : RecallCard::BallMark::Drawn);
            QCOMPARE(shown->accessibleName(),
                     QStringLiteral("Ball %1: %2").arg(place).arg(tile(*card, ball)->accessibleName()));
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
    // A game of several cards shows one card at a time, switched by its number or the keys 1 to 4:
    // its picks and hits on the card and the balls, its spots, hits and win among the figures, the
    // other cards' picks in their corners; the status says what every card won together. A game of
    // one card has no switch.
    void showsEachCardOfAGame()
    {
        PlayedGame several = keptGame(430, 30);
        several.balls[0] = 5;  // a hit on card 1
        several.balls[1] = 1;
        several.balls[2] = 2;  // 1 and 2 on card 2
        several.hits = 1;
        several.cards = {{Picks, 1, 0}, {{1, 2, 5}, 3, 30}};
        const auto recall = recallOver({keptGame(400), several});
        auto* cards = recall->findChild<CardSwitch*>(QStringLiteral("cardSwitch"));
        QVERIFY(cards && cards->isVisible());
        QCOMPARE(shownTile(*recall, 5)->pictureId(), QStringLiteral("HIT"));
        QCOMPARE(shownTile(*recall, 1)->pictureId(), QStringLiteral("101"));
        QCOMPARE(shownTile(*recall, 1)->cornerMarks()[1], CardSwitch::colour(1));
        QCOMPARE(text(*recall, "lblSpots"), QStringLiteral("5"));
        QCOMPARE(text(*recall, "lblDrawing"), QStringLiteral("Winner Paid............. 30"));

        QTest::mouseClick(cards, Qt::LeftButton, {}, cards->cardRect(1).center());
        QCOMPARE(shownTile(*recall, 1)->pictureId(), QStringLiteral("HIT"));
        QCOMPARE(shownTile(*recall, 12)->pictureId(), QStringLiteral("12"));
        QCOMPARE(shownTile(*recall, 12)->cornerMarks()[0], CardSwitch::colour(0));
        QCOMPARE(text(*recall, "lblSpots"), QStringLiteral("3"));
        QCOMPARE(text(*recall, "lblHits"), QStringLiteral("3"));
        QCOMPARE(text(*recall, "lblWin"), QStringLiteral("30"));
        QCOMPARE(text(*recall, "hitsshow"), QStringLiteral("3"));
        QCOMPARE(text(*recall, "lblDrawing"), QStringLiteral("Winner Paid............. 30"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QCOMPARE(shownTile(*recall, 1)->pictureId(), QStringLiteral("101"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);  // no fourth card: nothing changes
        QCOMPARE(text(*recall, "lblSpots"), QStringLiteral("5"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);  // the game of one card before it
        QCOMPARE(text(*recall, "lblCredits"), QStringLiteral("400"));
        QVERIFY(!cards->isVisible());
        QVERIFY(!shownTile(*recall, 1)->cornerMarks()[1].isValid());
    }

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

    // Tab goes through every control of the view shown, in reading order, and round again; Shift+Tab
    // the other way. The control with the focus shows it, the chosen view's and span's buttons too,
    // on the screen's black.
    void tabReachesEveryControlInReadingOrder_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("game") << "cmdGame" << QStringList{"cmdFirst", "cmdPrevious", "cmdNext",    "cmdLast",
                                                          "cmdGame",  "cmdBoard",    "cmdCredits", "cmdDone"};
        QTest::newRow("board") << "cmdBoard" << QStringList{"picBoard", "cmdLast10", "cmdLast100", "cmdAll",
                                                            "cmdGame",  "cmdBoard",  "cmdCredits", "cmdDone"};
        QTest::newRow("credits") << "cmdCredits"
                                 << QStringList{"picCredits", "cmdGame", "cmdBoard", "cmdCredits", "cmdDone"};
    }
    void tabReachesEveryControlInReadingOrder()
    {
        QFETCH(QString, view);
        QFETCH(QStringList, order);
        const auto recall = recallOver({keptGame(401), keptGame(402), keptGame(403)});
        button(*recall, "cmdPrevious")->click();  // a game in the middle, where every step is offered
        button(*recall, qPrintable(view))->click();
        const QList<QWidget*> usable = usableControls(*recall);
        QCOMPARE(names(usable).join(QLatin1Char(' ')), order.join(QLatin1Char(' ')));
        usable.first()->setFocus(Qt::TabFocusReason);
        QStringList reached, unseen;
        for (qsizetype i = 0; i < usable.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            reached << focused->objectName();
            const QImage withFocus = seen(*focused);
            QTest::keyClick(focused, Qt::Key_Tab);
            // As much as a frame all round the control would show: a solid one round a button, one
            // of dots round the figures.
            const int shown = focusShown(withFocus, seen(*focused));
            const int frame = 2 * (focused->width() + focused->height());
            if (shown < (qobject_cast<FiguresView*>(focused) ? frame / 4 : frame))
                unseen << QStringLiteral("%1 shows its focus in %2 pixels").arg(focused->objectName()).arg(shown);
        }
        QCOMPARE(reached.join(QLatin1Char(' ')), order.join(QLatin1Char(' ')));
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QStringLiteral("; "))));
        QCOMPARE(QApplication::focusWidget(), usable.first());
        for (qsizetype i = usable.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        // Space on the chosen view's button keeps that view.
        button(*recall, qPrintable(view))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(button(*recall, qPrintable(view))->isChecked());
        for (const char* other : {"cmdGame", "cmdBoard", "cmdCredits"}) {
            if (view != QLatin1String(other))
                QVERIFY2(!button(*recall, other)->isChecked(), other);
        }
    }

    // Every ball of the draw shows its number, a hit and the wild ball marked on it in a way that
    // reads without colour too, at the scales of the screens: 47 drawn, hit and wild in three games.
    void everyBallShowsItsNumberAndItsMark_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void everyBallShowsItsNumberAndItsMark()
    {
        QFETCH(double, scale);
        PlayedGame drawn = keptGame(400);
        std::copy(FirstBalls.begin(), FirstBalls.end(), drawn.balls.begin());
        drawn.balls.back() = 47;
        drawn.hits = 2;
        PlayedGame hit = drawn;
        hit.picks = {5, 12, 40, 47, 77};
        hit.hits = 3;
        PlayedGame wild = drawn;
        wild.variant = QStringLiteral("Keno Wild");
        wild.wildBall = true;
        wild.hits = 3;
        const auto recall = recallOver({drawn, hit, wild});

        // The wild game: twelve and forty hit, 47 wild, the rest drawn; no two balls look alike.
        QList<QImage> balls;
        for (int place = 1; place <= 20; ++place)
            balls << seen(*shownBall(*recall, place), scale);
        for (int one = 0; one < 20; ++one) {
            for (int other = one + 1; other < 20; ++other)
                QVERIFY2(balls[one] != balls[other],
                         qPrintable(QStringLiteral("balls %1 and %2 look alike").arg(one + 1).arg(other + 1)));
        }
        QCOMPARE(shownBall(*recall, 20)->accessibleName(), QStringLiteral("Ball 20: Number 47, wild ball"));
        QCOMPARE(shownBall(*recall, 4)->accessibleName(), QStringLiteral("Ball 4: Number 40, hit"));

        // 47 as the wild ball, a hit and a ball drawn: each mark stands apart in grey.
        QList<QImage> looks{balls.last()};
        for (int back = 0; back < 2; ++back) {
            button(*recall, "cmdPrevious")->click();
            looks << seen(*shownBall(*recall, 20), scale);
        }
        const int tenth = looks.first().width() * looks.first().height() / 10;
        const QStringList kinds{"wild", "hit", "drawn"};
        for (int one = 0; one < 3; ++one) {
            for (int other = one + 1; other < 3; ++other) {
                const int differing = greyDifference(looks[one], looks[other]);
                QVERIFY2(differing >= tenth, qPrintable(QStringLiteral("%1 and %2 differ in %3 grey pixels")
                                                            .arg(kinds[one], kinds[other])
                                                            .arg(differing)));
            }
        }
    }

    // Every view lies whole inside the screen: no control runs out of it or over another, and
    // every text shows whole.
    void everyViewLiesWholeInTheScreen_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("game") << "cmdGame";
        QTest::newRow("board") << "cmdBoard";
        QTest::newRow("credits") << "cmdCredits";
    }
    void everyViewLiesWholeInTheScreen()
    {
        QFETCH(QString, view);
        PlayedGame like = keptGame(123456, 10000, 8);
        like.variant = QStringLiteral("Keno Wild");
        like.wildBall = true;
        const auto recall = recallOver(KeptGames::threeEras(like));
        button(*recall, qPrintable(view))->click();
        QList<std::pair<QRect, QString>> placed;
        for (const QWidget* w : recall->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->parentWidget() == nullptr || qobject_cast<const QLabel*>(w)
                || w->objectName().startsWith(QLatin1String("fra")))
                continue;
            const QRect place(w->mapTo(recall.get(), QPoint(0, 0)), w->size());
            QVERIFY2(recall->rect().contains(place), qPrintable(w->objectName() + " runs out of the screen"));
            for (const auto& [other, name] : std::as_const(placed))
                QVERIFY2(!other.intersects(place), qPrintable(w->objectName() + " runs over " + name));
            placed.append({place, w->objectName()});
        }
        for (const QWidget* w : recall->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<const QLabel*>(w);
            if (!w->isVisible() || !(label || qobject_cast<const QPushButton*>(w)))
                continue;
            QVERIFY2(Controls::showsWhole(w), qPrintable(w->objectName() + " is cut short"));
            if (!label)
                continue;
            const QRect place(w->mapTo(recall.get(), QPoint(0, 0)), w->size());
            QVERIFY2(recall->rect().contains(place), qPrintable(w->objectName() + " runs out of the screen"));
            for (const auto& [other, name] : std::as_const(placed))
                QVERIFY2(!other.intersects(place), qPrintable(w->objectName() + " lies over " + name));
        }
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

    // The chart of the credits has a point for each game and marks each game a loan came before,
    // the first one too: the player began it with the 400 credits of $100 from the ATM.
    void theCreditsChartMarksTheLoans()
    {
        // 400 borrowed before the first game, 80 before the third: the record's 480.
        const auto recall = recallOver(
            {keptGame(395, 0, 5), keptGame(390, 0, 5), keptGame(475, 10, 5), keptGame(470, 0, 5)},
            CreditsBook{480, 470});
        auto* chart = control<CreditsChart>(*recall, "picCredits");
        button(*recall, "cmdCredits")->click();
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->series().size(), 4);
        QCOMPARE(chart->series()[0].borrowed, 400);
        QCOMPARE(chart->series()[2].borrowed, 80);
        QVERIFY2(chart->accessibleDescription().contains(QLatin1String("2 loans, 480 credits")),
                 qPrintable(chart->accessibleDescription()));
        const QImage image = chart->grab().toImage();
        const QColor plain = image.pixelColor(chart->point(1).toPoint());
        for (int marked : {0, 2})
            QCOMPARE(image.pixelColor(chart->point(marked).toPoint()), QColor(255, 140, 0));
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
