/*
 * Drives the teller window as a player would, with mouse clicks and keys, and checks the screen,
 * the player's record and the start window behind it. Each test begins with a new program state, a
 * start window made from it and a teller opened from that window, and cleanup takes them down in
 * reverse. Four unlabelled keys act on the menu lines beside them, so what a key does depends on
 * whether Main or Cash is showing. A loan goes from Main to Cash to an amount, is booked in the
 * record, and is then told in a message box, which the test program records instead of showing.
 */
#include "ScreenControls.h"
#include "support/TestSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "bank/frmBankBal.h"
#include "bank/frmCashMachine.h"
#include "game/frmCard.h"
#include "widgets/Controls.h"
#include "widgets/RoundedShape.h"
#include "system/Units.h"
#include "core/RecordFile.h"

#include <QGroupBox>
#include <QLabel>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QColor Green(0, 192, 0);
const QColor Blue(0, 0, 255);

// Reads the four menu lines from top to bottom. The tests tell by these texts which menu the
// teller is in, so the order must match that of Main and Cash below.
QStringList menu(const frmCashMachine* teller)
{
    return {control<QLabel>(*teller, "lblone")->text(), control<QLabel>(*teller, "lbltwo")->text(),
            control<QLabel>(*teller, "lblthree")->text(), control<QLabel>(*teller, "lbldone")->text()};
}

// The third line is empty in Main: the key beside it must do nothing, and Tab must pass it by.
const QStringList Main = {"<---- Get Some Cash", "<---- Check Account Balance", "", "<---- I Am Done For Now"};
const QStringList Cash = {"<---- $20", "<---- $50", "<---- $100", "<---- Cancel"};

}  // namespace

class TestTeller : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    // The start window is built on the state held by program, so it must be gone before program
    // is.
    std::unique_ptr<frmStart> start;
    // A QPointer turns null by itself when the window is deleted, so a test may close the teller
    // and still ask about it afterwards.
    QPointer<frmCashMachine> teller;

    // Valid only between init and cleanup, while program exists.
    ProgramState& state() { return program->state; }

    // Sends a real press and release to the key, so the path from the mouse event to the teller's
    // reaction is tested too.
    void click(QPushButton* key) { QTest::mouseClick(key, Qt::LeftButton); }

private slots:
    void init()
    {
        // A new program for each test, so credits, loans and recorded messages never carry over
        // from one test or data row to the next.
        program = std::make_unique<TestProgram>();
        start = startUp(state());
        state().session().setPlayer("Ann");
        start->showPlayerName("Ann");
        control<QPushButton>(*start, "cmdCash")->setEnabled(true);
        teller = start->openTeller();
        // The window must be on the screen before its geometry is compared or clicks are sent to
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(teller));
    }
    void cleanup()
    {
        // The teller goes first, then the window that opened it, then the state under both. If the
        // test has already closed and deleted the teller, the pointer is null and the delete does
        // nothing.
        delete teller;
        start.reset();
        program.reset();
    }

    void layout()
    {
        QVERIFY(teller->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(teller->size(), Units::rect(0, 0, 3492, 4284).size());
        QCOMPARE(teller->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(teller->cursor().shape(), Qt::BitmapCursor);
        // Centring halves odd pixel differences and may round either way, so the two centres may
        // lie up to 2 pixels apart, across and down together.
        QVERIFY((teller->frameGeometry().center() - start->frameGeometry().center()).manhattanLength() <= 2);
        QCOMPARE(control<QLabel>(*teller, "lblTitle")->text(), QString("Welcome to The Bank of Quorvan's Vantaro!"));
        QCOMPARE(Controls::textColor(control<QLabel>(*teller, "lblTitle")), Blue);
        QVERIFY(control<QLabel>(*teller, "lblTitle")->wordWrap());
        QCOMPARE(control<QLabel>(*teller, "lblSelect")->text(), QString("Please Select Transaction"));
        QVERIFY(control<QLabel>(*teller, "lblSelect")->font().bold());

        // Sizes are given in the form's own units and go through Units::rect, as the window size
        // above does. A key and its label share one middle line: the first key has its middle at
        // 1692 + 288 / 2 = 1836, the first label at 1704 + 264 / 2 = 1836. Move one of a pair and
        // the other must follow.
        const QList<std::pair<QWidget*, QRect>> places = {
            {control<RoundedShape>(*teller, "shpscreen"), Units::rect(480, 156, 2904, 3996)},
            {control<QLabel>(*teller, "lblTitle"), Units::rect(816, 216, 2244, 936)},
            {control<QLabel>(*teller, "lblSelect"), Units::rect(708, 1272, 2448, 240)},
            {control<QPushButton>(*teller, "cmdone"), Units::rect(84, 1692, 312, 288)},
            {control<QLabel>(*teller, "lblone"), Units::rect(540, 1704, 2760, 264)},
            {control<QPushButton>(*teller, "cmdtwo"), Units::rect(84, 2352, 312, 288)},
            {control<QLabel>(*teller, "lbltwo"), Units::rect(540, 2364, 2760, 264)},
            {control<QPushButton>(*teller, "cmdthree"), Units::rect(84, 3000, 312, 288)},
            {control<QLabel>(*teller, "lblthree"), Units::rect(540, 3012, 2760, 264)},
            {control<QPushButton>(*teller, "cmdDone"), Units::rect(84, 3612, 312, 288)},
            {control<QLabel>(*teller, "lbldone"), Units::rect(540, 3624, 2760, 264)},
        };
        for (const auto& [widget, place] : places)
            QCOMPARE(widget->geometry(), place);
        for (QPushButton* key : {control<QPushButton>(*teller, "cmdone"), control<QPushButton>(*teller, "cmdtwo"),
                                 control<QPushButton>(*teller, "cmdthree"), control<QPushButton>(*teller, "cmdDone")})
            QVERIFY(key->text().isEmpty());
        for (QLabel* label : {control<QLabel>(*teller, "lblSelect"), control<QLabel>(*teller, "lblone"),
                              control<QLabel>(*teller, "lbldone")})
            QCOMPARE(Controls::textColor(label), Green);
        QCOMPARE(menu(teller), Main);
    }

    void menus()
    {
        click(control<QPushButton>(*teller, "cmdthree"));  // beside the empty line: nothing
        QCOMPARE(menu(teller), Main);
        // Tab passes the key beside the empty line by, in Main only.
        teller->activateWindow();
        // Without an active window no widget has the keyboard focus, and the checks of focusWidget
        // below would fail for that reason alone.
        QVERIFY(QTest::qWaitForWindowActive(teller));
        control<QPushButton>(*teller, "cmdtwo")->setFocus();
        QTest::keyClick(control<QPushButton>(*teller, "cmdtwo"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(*teller, "cmdDone"));
        click(control<QPushButton>(*teller, "cmdone"));
        QCOMPARE(menu(teller), Cash);
        // The same Tab from the same key now stops at the third key, because in Cash that key
        // stands for $100. The teller must therefore change the focus order each time it changes
        // the menu.
        control<QPushButton>(*teller, "cmdtwo")->setFocus();
        QTest::keyClick(control<QPushButton>(*teller, "cmdtwo"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QPushButton>(*teller, "cmdthree"));
        click(control<QPushButton>(*teller, "cmdDone"));
        QCOMPARE(menu(teller), Main);
        QVERIFY(teller->isVisible());
        QVERIFY(program->messages.shown.isEmpty());
        // Going into Cash and cancelling leaves the record equal to an empty one: nothing is
        // booked until an amount is chosen.
        QCOMPARE(state().session().record(), PlayerRecordTable());
    }

    void loans_data()
    {
        // The number of the key pressed in the Cash menu, counted from the top; the first key is
        // also the one that opens that menu from Main.
        QTest::addColumn<int>("key");
        QTest::addColumn<qint64>("credits");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");
        // After $20 the teller stays in Cash, ready for another loan, while the two larger amounts
        // lead back to Main.
        QTest::newRow("$20 stays in Cash")
            << 1 << qint64(80)
            << QString(" Your Loan Has Been Approved For $20.00\r\r  Begining Loan Balance : $0.00\r\r"
                       " Additional Loan Amount : $20.00\r         New Loan Balance : $20.00")
            << Cash;
        QTest::newRow("$50 back to Main")
            << 2 << qint64(200)
            << QString(" Your Loan Has Been Approved For $50.00\r\r  Begining Loan Balance : $0.00\r\r"
                       " Additional Loan Amount : $50.00\r         New Loan Balance : $50.00")
            << Main;
        QTest::newRow("$100 back to Main")
            << 3 << qint64(400)
            << QString(" Your Loan Has Been Approved For $100.00\r\r  Begining Loan Balance : $0.00\r\r"
                       " Additional Loan Amount : $100.00\r         New Loan Balance : $100.00")
            << Main;
    }
    void loans()
    {
        QFETCH(int, key);
        QFETCH(qint64, credits);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        // Started by hand so that the later check that it has stopped proves something: a loan
        // must stop Timer2 and set Timer3 going.
        control<BlinkTimer>(*start, "Timer2")->start();

        click(control<QPushButton>(*teller, "cmdone"));
        click(key == 1   ? control<QPushButton>(*teller, "cmdone")
              : key == 2 ? control<QPushButton>(*teller, "cmdtwo")
                         : control<QPushButton>(*teller, "cmdthree"));

        // The record was empty, so credits and loans both equal the one loan taken.
        QCOMPARE(state().session().record().credits(), credits);
        QCOMPARE(state().session().record().loans(), credits);
        QVERIFY(!control<BlinkTimer>(*start, "Timer2")->isActive());
        QVERIFY(control<BlinkTimer>(*start, "Timer3")->isActive());
        QVERIFY(control<QGroupBox>(*start, "Frame4")->isEnabled());
        // The start window must show the new cash without being asked. 80 credits give 80 / 4 =
        // $20.00; the amounts used here are whole dollars, so the fixed ".00" holds.
        QCOMPARE(control<QLabel>(*start, "lblCashonHand")->text(), QString("$%1.00").arg(credits / 4));
        QCOMPARE(program->messages.shown.size(), 1);
        QCOMPARE(program->messages.shown[0].title, QString(" Good News From The Bank"));
        QCOMPARE(program->messages.shown[0].text, text);
        // holdOpen is not set here, so the recorded box counts as closed at once and the menu has
        // already moved on.
        QCOMPARE(menu(teller), after);
        QVERIFY(teller->isVisible());
    }

    // The loan total and the menu change only once the approval box is closed; the teller does
    // not go while the box is up.
    // The box tells the loan against the total before it, while the record already holds both the
    // credits and the loan: a program ended meanwhile keeps the two together.
    void theLoanIsBookedWithItsCredits()
    {
        // Cell (1, 33) holds the credits and (4, 33) the loan total. The $50 loan adds 200 to
        // both: 12 becomes 212, and 280 becomes 480, which is $120.00.
        state().session().setCell(1, 33, 12);
        state().session().setCell(4, 33, 280);
        // Keeps the approval box up until closeLast, so the state in between can be looked at.
        program->messages.holdOpen = true;
        click(control<QPushButton>(*teller, "cmdone"));
        click(control<QPushButton>(*teller, "cmdtwo"));
        QCOMPARE(program->messages.shown.size(), 1);
        QVERIFY(program->messages.shown[0].text.contains("Begining Loan Balance : $70.00\r\r"));
        QVERIFY(program->messages.shown[0].text.endsWith("New Loan Balance : $120.00"));
        QCOMPARE(state().session().record().credits(), 212);
        QCOMPARE(state().session().record().loans(), 480);
        QCOMPARE(menu(teller), Cash);
        // The close must be refused while the box is up, and the teller must still be there to
        // finish the loan.
        teller->close();
        QVERIFY(teller && teller->isVisible());

        program->messages.closeLast();
        // Closing the box books nothing more: the total is still 480 and not 680. Only the menu
        // changes.
        QCOMPARE(state().session().record().loans(), 480);
        QCOMPARE(menu(teller), Main);
    }

    // A loan is on the disk as soon as it is taken, credits and loan together.
    void aLoanIsSavedAtOnce()
    {
        state().session().setPlayer(QStringLiteral("Ann"));
        state().session().setCell(1, 33, 12);
        state().session().setCell(4, 33, 280);
        click(control<QPushButton>(*teller, "cmdone"));
        click(control<QPushButton>(*teller, "cmdthree"));
        // Records are saved in the background, so the file may be read only after the pending
        // saves are done.
        state().waitForSaves();
        PlayerRecordTable saved;
        // Read back from the file into a separate record, so the session's own copy cannot hide a
        // save that did not happen.
        QCOMPARE(loadRecord(saved, QStringLiteral("Ann")).status, LoadStatus::Loaded);
        QCOMPARE(saved.credits(), 412);
        QCOMPARE(saved.loans(), 680);
    }

    void balanceScreen()
    {
        // Two loans, 200 + 400 = 600 credits, are $150.00 in cash against $150.00 lent, which
        // leaves a balance of $0.00. Each loan leads back to Main, so each needs the first key
        // again to open Cash.
        click(control<QPushButton>(*teller, "cmdone"));
        click(control<QPushButton>(*teller, "cmdtwo"));  // $50
        click(control<QPushButton>(*teller, "cmdone"));
        click(control<QPushButton>(*teller, "cmdthree"));  // $100
        QCOMPARE(menu(teller), Main);
        click(control<QPushButton>(*teller, "cmdtwo"));  // Check Account Balance

        // The balance window is a child of the teller and is found through it. It is modal, yet
        // the click that opened it has returned, so the test can go on while it is up.
        QPointer<frmBankBal> balance = teller->findChild<frmBankBal*>();
        QVERIFY(balance);
        QVERIFY(QTest::qWaitForWindowExposed(balance));
        QVERIFY(balance->isModal());
        QVERIFY(balance->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(balance->size(), teller->size());
        QVERIFY((balance->frameGeometry().center() - teller->frameGeometry().center()).manhattanLength() <= 2);
        QCOMPARE(control<QLabel>(*balance, "lblTitle")->text(),
                 QString("Your Current Bank Balance For Quorvan's Vantaro!"));
        QCOMPARE(control<QLabel>(*balance, "lblone")->text(), QString("Current Cash on Hand"));
        QCOMPARE(control<QLabel>(*balance, "lbltwo")->text(), QString("Loans From Bank To Date"));
        QCOMPARE(control<QLabel>(*balance, "lblthree")->text(), QString("Current Bank Balance"));
        QCOMPARE(control<QLabel>(*balance, "lbldone")->text(), QString("<---- Exit"));
        QCOMPARE(control<QLabel>(*balance, "lblCurrentCash")->text(), QString("$150.00"));
        QCOMPARE(control<QLabel>(*balance, "lblLoans")->text(), QString("($150.00)"));
        QCOMPARE(control<QLabel>(*balance, "lblCurrentBal")->text(), QString("$0.00"));
        QCOMPARE(Controls::textColor(control<QLabel>(*balance, "lblCurrentCash")), Blue);
        QCOMPARE(Controls::textColor(control<QLabel>(*balance, "lblone")), Green);
        // This screen begins at 468, the teller's at 480, so the two windows cannot share one
        // rectangle.
        QCOMPARE(control<RoundedShape>(*balance, "shpscreen")->geometry(), Units::rect(468, 156, 2904, 3996));
        QCOMPARE(control<QLabel>(*balance, "lblCurrentBal")->geometry(), Units::rect(540, 3180, 2760, 264));
        QCOMPARE(control<QPushButton>(*balance, "cmdDone")->geometry(), Units::rect(84, 3612, 312, 288));

        // Computed once: a change while it is up does not show.
        state().session().setCell(1, 33, 0);
        QCOMPARE(control<QLabel>(*balance, "lblCurrentCash")->text(), QString("$150.00"));

        QTest::mouseClick(control<QPushButton>(*balance, "cmdDone"), Qt::LeftButton);
        // Closing may hide the window or delete it as well; either counts as gone, and the pointer
        // is tested first so that a deleted window is not touched.
        QVERIFY(!balance || !balance->isVisible());
        QVERIFY(teller->isVisible());
        QCOMPARE(menu(teller), Main);
    }

    void doneClosesTheTeller()
    {
        control<BlinkTimer>(*start, "Timer1")->start();
        click(control<QPushButton>(*teller, "cmdDone"));
        QVERIFY(!teller || !teller->isVisible());
        QCOMPARE(state().session().record(), PlayerRecordTable());
    }

    // Escape is the fourth key: Cancel in the Cash menu, and the way out only from Main.
    void escapeIsTheFourthKey()
    {
        // The record is still empty at the end, so neither use of Escape may take a loan.
        click(control<QPushButton>(*teller, "cmdone"));
        QCOMPARE(menu(teller), Cash);
        QTest::keyClick(teller, Qt::Key_Escape);
        QVERIFY(teller && teller->isVisible());
        QCOMPARE(menu(teller), Main);
        QTest::keyClick(teller, Qt::Key_Escape);
        QVERIFY(!teller || !teller->isVisible());
        QCOMPARE(state().session().record(), PlayerRecordTable());
    }
};

// These tests make real windows, so they need the full application object, unlike the bank rules,
// which run without a GUI.
QTEST_MAIN(TestTeller)
#include "test_teller.moc"
