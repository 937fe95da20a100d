#include "stats/frmStats.h"
#include "stats/HitsChart.h"
#include "stats/frmOddsChart.h"

#include "support/ScreenControls.h"
#include "support/TestSeams.h"

#include "help/frmhelp.h"
#include "widgets/Controls.h"
#include "widgets/PictureBox.h"
#include "system/Units.h"
#include "core/RecordFile.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace StatsCells;

namespace {

// Cell index of the table; none where the table has no cell there.
QLabel* cell(const frmStats& screen, int index) { return screen.findChild<QLabel*>(indexed("slblnumber", index)); }

// Every cell's caption in index order, empty where there is no cell.
QStringList captions(const frmStats& screen)
{
    QStringList all;
    for (int i = 0; i < Count; ++i) {
        QLabel* label = cell(screen, i);
        all << (label ? label->text() : QString());
    }
    return all;
}

QPushButton* viewButton(const frmStats& screen, int spots)
{
    return control<QPushButton>(screen, QStringLiteral("cmd%1").arg(spots));
}

// A program whose record has some games in every spots column: s games with no hits, bet 2 each,
// and one game with one hit that won 10 for a bet of 2.
struct Fixture
{
    Fixture()
    {
        auto& state = program.state;
        for (int s = 2; s <= 10; ++s) {
            state.session().setCell(s, 0, s);
            state.session().setCell(s, 11, 2 * qint64(s));
            state.session().setCell(s, 1, 1);
            state.session().setCell(s, 12, 2);
            state.session().setCell(s, 23, 10);
        }
        for (int c = 1; c <= 4; ++c)
            state.session().setCell(c, 33, 100 * qint64(c));
    }
    ~Fixture() { delete screen; }

    frmStats& open(int picks)
    {
        screen = new frmStats(program.state, picks);
        screen->show();
        return *screen;
    }

    QString caption(int index) const { return cell(*screen, index)->text(); }

    TestProgram program;
    QPointer<frmStats> screen;
};

// The colour the player sees at the left edge of a cell, inside its border.
QColor background(QLabel* cell) { return cell->grab().toImage().pixelColor(3, cell->height() / 2); }

}  // namespace

class TestFrmStats : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheViewOfThePicks_data();
    void opensOnTheViewOfThePicks();
    void cellsSitInTheirColumns_data();
    void cellsSitInTheirColumns();
    void largeSumsShowWhole();
    void viewButtons();
    void unreachableRowsAreBlack();
    void clearStats_data();
    void clearStats();
    void clearStatsAnsweredAfterTheScreenIsGone();
    void doneAndWindowCloseEndTheScreen_data();
    void doneAndWindowCloseEndTheScreen();
    void helpPicture();
    void chartButton();
    void chartOfTheViewShown_data();
    void chartOfTheViewShown();
    void chartOfAViewWithNoGames();
};

void TestFrmStats::opensOnTheViewOfThePicks_data()
{
    QTest::addColumn<int>("picks");
    QTest::addColumn<int>("view");
    QTest::newRow("no picks") << 0 << 10;
    QTest::newRow("one pick") << 1 << 10;
    QTest::newRow("ten picks") << 10 << 10;
    QTest::newRow("five picks") << 5 << 5;
}

void TestFrmStats::opensOnTheViewOfThePicks()
{
    QFETCH(int, picks);
    QFETCH(int, view);
    Fixture f;
    frmStats& screen = f.open(picks);

    QCOMPARE(control<QLabel>(screen, "lblStatTitle")->text(),
             QStringLiteral("Displaying Stats for %1 Numbers Played").arg(view));
    QCOMPARE(screen.shownView(), view);
    QCOMPARE(f.caption(Games + 0), QString::number(view));
    QCOMPARE(f.caption(GamesTotal), QString::number(view + 1));
    QCOMPARE(f.caption(NetTotal), QString::number(8 - 2 * view));
    QCOMPARE(screen.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(screen.size(), QSize(Units::px(8100), Units::px(5820)));
}

void TestFrmStats::cellsSitInTheirColumns_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("top");
    QTest::addColumn<QList<int>>("summary");  // at the Won, Lost, TOT rows; -1 none
    QTest::newRow("hits") << Hits << 132 << 420 << 1008 << QList<int>{RowWon, RowLost, RowTotal};
    QTest::newRow("games") << Games << 552 << 1116 << 1008 << QList<int>{89, 90, 91};
    QTest::newRow("share of games") << GamesShare << 1668 << 828 << 1008 << QList<int>{92, 93, -1};
    QTest::newRow("bet") << Bet << 2496 << 1116 << 1008 << QList<int>{94, 95, 96};
    QTest::newRow("won") << Won << 3624 << 1116 << 1008 << QList<int>{97, 98, 99};
    QTest::newRow("share of wins") << WinsShare << 4752 << 804 << 1008 << QList<int>{100, 101, -1};
    QTest::newRow("net") << Net << 5568 << 1116 << 1008 << QList<int>{102, 103, 104};
    QTest::newRow("dollars") << Dollars << 6708 << 1308 << 996 << QList<int>{105, 106, 107};
}

void TestFrmStats::cellsSitInTheirColumns()
{
    QFETCH(int, base);
    QFETCH(int, x);
    QFETCH(int, width);
    QFETCH(int, top);
    QFETCH(QList<int>, summary);
    Fixture f;
    frmStats& screen = f.open(10);

    for (int r = 0; r < HitRows; ++r)
        QCOMPARE(cell(screen, base + r)->geometry(), Units::rect(x, top + 288 * r, width, 288));
    const int summaryTop[] = {4236, 4524, 4812};
    for (int i = 0; i < 3; ++i) {
        if (summary[i] >= 0)
            QCOMPARE(cell(screen, summary[i])->geometry(), Units::rect(x, summaryTop[i], width, 288));
    }
    for (int missing : {55, 108, 109, 110})
        QCOMPARE(cell(screen, missing), nullptr);
}

// The narrow columns still show a long sitting's sums whole and in their own size: a loss of
// nearly $100,000 in one row, a win of nearly a million in another, and their totals.
void TestFrmStats::largeSumsShowWhole()
{
    Fixture f;
    f.program.state.session().changeRecord([](PlayerRecordTable& record) {
        record(10, 0) = 49999;
        record(10, 11) = 399999;
        record(10, 10) = 1;
        record(10, 21) = 8;
        record(10, 32) = 3999999;
    });
    frmStats& screen = f.open(10);
    QCOMPARE(f.caption(Dollars + 0), QStringLiteral("($99,999.75)"));
    QCOMPARE(f.caption(Dollars + 10), QStringLiteral("$999,997.75"));
    for (int i = 0; i < Count; ++i) {
        QLabel* label = cell(screen, i);
        if (!label)
            continue;
        QVERIFY2(Controls::showsWhole(label), qPrintable(label->objectName() + " cuts " + Controls::wholeText(label)));
        QVERIFY2(label->font().pixelSize() == Controls::designFont(label).pixelSize(),
                 qPrintable(label->objectName() + " shrinks " + label->text()));
    }
}

void TestFrmStats::viewButtons()
{
    Fixture f;
    frmStats& screen = f.open(10);

    QTest::mouseClick(control<QPushButton>(screen, "Command9"), Qt::LeftButton);
    QCOMPARE(control<QLabel>(screen, "lblStatTitle")->text(),
             QStringLiteral("Displaying Stats for All Numbers Played"));
    QCOMPARE(f.caption(Games + 0), QStringLiteral("54"));  // 2 + 3 + ... + 10
    QCOMPARE(f.caption(Won + 1), QStringLiteral("90"));
    const QStringList first = captions(screen);

    QTest::mouseClick(viewButton(screen, 3), Qt::LeftButton);
    QCOMPARE(control<QLabel>(screen, "lblStatTitle")->text(), QStringLiteral("Displaying Stats for 3 Numbers Played"));
    QCOMPARE(f.caption(Games + 0), QStringLiteral("3"));

    QTest::mouseClick(control<QPushButton>(screen, "Command9"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(screen, "Command9"), Qt::LeftButton);
    QCOMPARE(captions(screen), first);
}

void TestFrmStats::unreachableRowsAreBlack()
{
    Fixture f;
    frmStats& screen = f.open(2);
    const QColor grey(192, 192, 192);

    QCOMPARE(background(cell(screen, Games + 2)), grey);
    QCOMPARE(background(cell(screen, Games + 3)), QColor(Qt::black));
    QCOMPARE(background(cell(screen, Dollars + 10)), QColor(Qt::black));
    QCOMPARE(background(cell(screen, GamesShareWon)), grey);
    QCOMPARE(background(cell(screen, WinsShareWon)), QColor(Qt::black));
    QCOMPARE(cell(screen, Hits + 10)->text(), QStringLiteral("10"));

    QTest::mouseClick(viewButton(screen, 10), Qt::LeftButton);
    QCOMPARE(background(cell(screen, Games + 3)), grey);
    QTest::mouseClick(control<QPushButton>(screen, "Command9"), Qt::LeftButton);
    QCOMPARE(background(cell(screen, Dollars + 10)), grey);
    QCOMPARE(background(cell(screen, GamesShareWon)), QColor(Qt::black));
}

void TestFrmStats::clearStats_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

void TestFrmStats::clearStats()
{
    QFETCH(bool, yes);
    Fixture f;
    frmStats& screen = f.open(4);
    f.program.state.session().setCell(1, 5, 7);  // column 1 is cleared too
    f.program.state.session().setPlayer(QStringLiteral("Ann"));
    const PlayerRecordTable before = f.program.state.session().record();
    QTest::mouseClick(control<QPushButton>(screen, "Command9"), Qt::LeftButton);
    f.program.messages.answerYes = yes;

    QTest::mouseClick(control<QPushButton>(screen, "Command6"), Qt::LeftButton);

    QCOMPARE(f.program.messages.shown.size(), 1);
    QCOMPARE(f.program.messages.shown[0].title, QStringLiteral("You Are About To Clear Your Stats!"));
    QCOMPARE(f.program.messages.shown[0].text, QStringLiteral("Are You Sure You Want To Clear Your Statistics?"));
    QVERIFY(f.program.messages.shown[0].question);

    // Either way the view is again the one the picks call for.
    QCOMPARE(screen.shownView(), 4);
    QCOMPARE(control<QLabel>(screen, "lblStatTitle")->text(), QStringLiteral("Displaying Stats for 4 Numbers Played"));

    const PlayerRecordTable& record = f.program.state.session().record();
    if (!yes) {
        QCOMPARE(record, before);
        QCOMPARE(f.caption(Games + 0), QStringLiteral("4"));
    } else {
        for (int c = 1; c <= 10; ++c) {
            for (int r = 0; r < 33; ++r)
                QCOMPARE(record(c, r), 0);
            QCOMPARE(record(c, 33), before(c, 33));
        }
        QCOMPARE(f.caption(Games + 0), QStringLiteral("0"));
        QCOMPARE(f.caption(GamesTotal), QStringLiteral("0"));
        QCOMPARE(f.caption(GamesShare + 1), QStringLiteral("0.00%"));
        QCOMPARE(f.caption(DollarsTotal), QStringLiteral("$0.00"));
    }
    // Cleared statistics are on the disk at once; kept ones are not written again.
    f.program.state.waitForSaves();
    if (yes) {
        PlayerRecordTable saved;
        QCOMPARE(loadRecord(saved, QStringLiteral("Ann")).status, LoadStatus::Loaded);
        QCOMPARE(saved, record);
    } else {
        QVERIFY(QDir(f.program.folder()).isEmpty());
    }
}

void TestFrmStats::clearStatsAnsweredAfterTheScreenIsGone()
{
    Fixture f;
    frmStats& screen = f.open(4);
    f.program.messages.holdOpen = true;
    QTest::mouseClick(control<QPushButton>(screen, "Command6"), Qt::LeftButton);
    QVERIFY(screen.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.screen.isNull());

    f.program.messages.closeLast(true);  // must not touch the screen that is gone
    QCOMPARE(f.program.state.session().record()(4, 0), 4);
}

void TestFrmStats::doneAndWindowCloseEndTheScreen_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Done") << "Done";
    QTest::newRow("window closed") << "close";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Return on Done") << "Return";
}

void TestFrmStats::doneAndWindowCloseEndTheScreen()
{
    QFETCH(QString, way);
    Fixture f;
    frmStats& screen = f.open(6);
    QSignalSpy done(&screen, &frmStats::done);
    // The keyboard starts on the view shown.
    QCOMPARE(screen.focusWidget(), viewButton(screen, 6));

    if (way == QLatin1String("Done")) {
        QTest::mouseClick(control<QPushButton>(screen, "cmdDone"), Qt::LeftButton);
    } else if (way == QLatin1String("close")) {
        QVERIFY(screen.close());
    } else if (way == QLatin1String("Escape")) {
        QTest::keyClick(screen.focusWidget(), Qt::Key_Escape);
    } else {
        control<QPushButton>(screen, "cmdDone")->setFocus();
        QTest::keyClick(control<QPushButton>(screen, "cmdDone"), Qt::Key_Return);
    }

    QCOMPARE(done.size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.screen.isNull());
}

void TestFrmStats::helpPicture()
{
    Fixture f;
    frmStats& screen = f.open(10);
    QCOMPARE(control<PictureBox>(screen, "Image1")->pictureId(), QStringLiteral("HELP"));

    QTest::mousePress(control<PictureBox>(screen, "Image1"), Qt::LeftButton);
    QCOMPARE(control<PictureBox>(screen, "Image1")->pictureId(), QStringLiteral("HELP2"));
    QTest::mouseRelease(control<PictureBox>(screen, "Image1"), Qt::LeftButton);
    QCOMPARE(control<PictureBox>(screen, "Image1")->pictureId(), QStringLiteral("HELP"));

    const auto viewers = screen.findChildren<frmhelp*>();
    QCOMPARE(viewers.size(), 1);
    QVERIFY(viewers[0]->isModal());
    viewers[0]->close();
}

void TestFrmStats::chartButton()
{
    Fixture f;
    frmStats& screen = f.open(10);
    QPushButton* chart = control<QPushButton>(screen, "cmdChart");

    // In the room between the view buttons and Clear Stats, which stay where they are.
    QCOMPARE(chart->geometry(), Units::rect(4284, 5400, 612, 384));
    QCOMPARE(viewButton(screen, 10)->geometry(), Units::rect(4188 - 408, 5400, 408, 384));
    QCOMPARE(control<QPushButton>(screen, "Command6")->geometry(), Units::rect(4992, 5400, 1176, 384));
    QCOMPARE(chart->text(), QStringLiteral("&Chart"));
    QCOMPARE(chart->accessibleName(), QStringLiteral("Chart of your hits against the odds"));
    // The keyboard comes to it after the views, and goes on to Clear Stats.
    viewButton(screen, 10)->setFocus();
    QTest::keyClick(viewButton(screen, 10), Qt::Key_Tab);
    QCOMPARE(screen.focusWidget(), chart);
    QTest::keyClick(chart, Qt::Key_Tab);
    QCOMPARE(screen.focusWidget(), control<QPushButton>(screen, "Command6"));
}

void TestFrmStats::chartOfTheViewShown_data()
{
    QTest::addColumn<int>("picks");
    QTest::addColumn<QString>("chosen");  // the view button pressed first, if any
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("viewTitle");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::newRow("5 spots, Done") << 5 << "" << 5 << "5 Numbers Played"
                                   << "click"
                                   << "Done";
    QTest::newRow("All, Escape") << 5 << "Command9" << AllView << "All Numbers Played"
                                 << "Space"
                                 << "Escape";
    QTest::newRow("3 spots, window closed") << 10 << "cmd3" << 3 << "3 Numbers Played"
                                            << "Return"
                                            << "close";
    QTest::newRow("10 spots, Return on Done") << 10 << "" << 10 << "10 Numbers Played"
                                              << "click"
                                              << "Return";
}

void TestFrmStats::chartOfTheViewShown()
{
    QFETCH(int, picks);
    QFETCH(QString, chosen);
    QFETCH(int, view);
    QFETCH(QString, viewTitle);
    QFETCH(QString, open);
    QFETCH(QString, close);
    Fixture f;
    f.program.state.session().setPlayer(QStringLiteral("Ann"));
    frmStats& screen = f.open(picks);
    QSignalSpy done(&screen, &frmStats::done);
    if (!chosen.isEmpty())
        QTest::mouseClick(control<QPushButton>(screen, chosen), Qt::LeftButton);
    QPushButton* button = control<QPushButton>(screen, "cmdChart");

    if (open == QLatin1String("click")) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        button->setFocus();
        QTest::keyClick(button, open == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
    }

    const QList<frmOddsChart*> charts = screen.findChildren<frmOddsChart*>();
    QCOMPARE(charts.size(), 1);
    frmOddsChart* chart = charts[0];
    QVERIFY(chart->isVisible());
    QVERIFY(chart->isModal());
    QCOMPARE(chart->windowTitle(), QStringLiteral("Your Hits Against the Odds"));
    QCOMPARE(chart->view(), view);
    QCOMPARE(control<QLabel>(*chart, "lblView")->text(), viewTitle);
    // The record's games of that view, weighed with no history kept.
    const HitsAgainstOdds figures = control<HitsChart>(*chart, "chart")->figures();
    QCOMPARE(figures, hitsAgainstOdds(f.program.state.session().record(), {}, view));
    QCOMPARE(figures.games, view == AllView ? qint64(63) : qint64(view + 1));
    QVERIFY(control<QLabel>(*chart, "lblNote")->isVisibleTo(chart));
    QCOMPARE(chart->focusWidget(), control<QPushButton>(*chart, "cmdDone"));

    if (close == QLatin1String("Done")) {
        QTest::mouseClick(control<QPushButton>(*chart, "cmdDone"), Qt::LeftButton);
    } else if (close == QLatin1String("Escape")) {
        QTest::keyClick(chart->focusWidget(), Qt::Key_Escape);
    } else if (close == QLatin1String("close")) {
        QVERIFY(chart->close());
    } else {
        QTest::keyClick(control<QPushButton>(*chart, "cmdDone"), Qt::Key_Return);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Only the chart is gone: the screen stays on the view it showed.
    QVERIFY(screen.findChildren<frmOddsChart*>().isEmpty());
    QVERIFY(screen.isVisible());
    QCOMPARE(done.size(), 0);
    QCOMPARE(screen.shownView(), view);
}

void TestFrmStats::chartOfAViewWithNoGames()
{
    Fixture f;
    frmStats& screen = f.open(4);
    f.program.messages.answerYes = true;
    QTest::mouseClick(control<QPushButton>(screen, "Command6"), Qt::LeftButton);

    QTest::mouseClick(control<QPushButton>(screen, "cmdChart"), Qt::LeftButton);
    frmOddsChart* chart = screen.findChild<frmOddsChart*>();
    QVERIFY(chart);
    QCOMPARE(control<HitsChart>(*chart, "chart")->emptyText(), QStringLiteral("No games played with these spots yet."));
    // With no bars, no word on how bars come near the odds.
    QVERIFY(!control<QLabel>(*chart, "lblNote")->isVisibleTo(chart));
    chart->close();
}

QTEST_MAIN(TestFrmStats)
#include "test_frmstats.moc"
