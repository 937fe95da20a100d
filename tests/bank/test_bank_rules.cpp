/*
 * Checks the bank's arithmetic and wording without a window: the text that announces a loan, the
 * booking of a loan in a player's record, and the three figures of the balance. Amounts go in as
 * whole credits, four to the dollar, and come out as dollar text, so 80 reads $20.00. The message
 * and balance tests are driven by tables: a _data slot fills the rows and Qt runs the slot of the
 * same name once for each.
 */
#include "bank/BankBalance.h"
#include "bank/Loan.h"
#include "bank/LoanMessage.h"

#include <QLocale>
#include <QTest>

class TestBankRules : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts have commas between thousands and a point before the cents, so the
    // default locale is fixed before the first row, whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void loanMessage_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("loansBefore");
        QTest::addColumn<QString>("text");
        QTest::newRow("first $20") << qint64(80) << qint64(0)
                                   << QString(" Your Loan Has Been Approved For $20.00\r\r"
                                              "  Begining Loan Balance : $0.00\r\r"
                                              " Additional Loan Amount : $20.00\r"
                                              "         New Loan Balance : $20.00");
        QTest::newRow("$100 on $70") << qint64(400) << qint64(280)
                                     << QString(" Your Loan Has Been Approved For $100.00\r\r"
                                                "  Begining Loan Balance : $70.00\r\r"
                                                " Additional Loan Amount : $100.00\r"
                                                "         New Loan Balance : $170.00");
        // 40,000,000,000 credits are past the 32-bit range; with 200 more, divided by 4, they must
        // give exactly $10,000,000,050.00.
        QTest::newRow("$50 on a total past 32 bits") << qint64(200) << qint64(40000000000)
                                                     << QString(" Your Loan Has Been Approved For $50.00\r\r"
                                                                "  Begining Loan Balance : $10,000,000,000.00\r\r"
                                                                " Additional Loan Amount : $50.00\r"
                                                                "         New Loan Balance : $10,000,000,050.00");
    }
    void loanMessage()
    {
        QFETCH(qint64, amount);
        QFETCH(qint64, loansBefore);
        QFETCH(QString, text);
        QCOMPARE(LoanMessage::title(), QString(" Good News From The Bank"));
        QCOMPARE(LoanMessage::text(amount, loansBefore), text);
    }

    // Credits and the loan total grow together; the rest of the record is left alone.
    void aLoanBooksCreditsAndLoanTogether()
    {
        PlayerRecordTable record;
        record(1, 33) = -20;  // credits a raised bet took below zero
        record(4, 33) = 280;
        // These two cells have nothing to do with a loan. They hold values other than zero so that
        // the comparison of whole records catches a booking that clears or moves them.
        record(3, 33) = 5;
        record(2, 7) = 9;
        PlayerRecordTable expected = record;
        expected(1, 33) = 380;
        expected(4, 33) = 680;
        const Loan::Booked booked = Loan::book(record, 400);
        QCOMPARE(booked.credits, 380);
        // The total before the loan, 280 and not 680, is what LoanMessage::text takes as its
        // second argument.
        QCOMPARE(booked.loansBefore, 280);
        QCOMPARE(record, expected);
    }

    void balance_data()
    {
        QTest::addColumn<qint64>("credits");
        QTest::addColumn<qint64>("loans");
        QTest::addColumn<QString>("cash");
        QTest::addColumn<QString>("loansShown");
        QTest::addColumn<QString>("balance");
        QTest::newRow("nothing yet") << qint64(0) << qint64(0) << "$0.00"
                                     << "$0.00"
                                     << "$0.00";
        QTest::newRow("$50 and $100 taken, not played") << qint64(600) << qint64(600) << "$150.00"
                                                        << "($150.00)"
                                                        << "$0.00";
        QTest::newRow("all lost") << qint64(0) << qint64(280) << "$0.00"
                                  << "($70.00)"
                                  << "($70.00)";
        QTest::newRow("won more than lent") << qint64(1000) << qint64(80) << "$250.00"
                                            << "($20.00)"
                                            << "$230.00";
        // The -8 credits are raised to 0 before the subtraction, so the balance is 0 - $20 =
        // ($20.00) and not ($22.00).
        QTest::newRow("credits below zero count as none") << qint64(-8) << qint64(80) << "$0.00"
                                                          << "($20.00)"
                                                          << "($20.00)";
    }
    void balance()
    {
        QFETCH(qint64, credits);
        QFETCH(qint64, loans);
        const BankBalance b = BankBalance::of(credits, loans);
        // QTEST fetches the expected value from the column it names; the shown loans have a column
        // of their own because "loans" already holds the input number.
        QTEST(b.cash, "cash");
        QTEST(b.loans, "loansShown");
        QTEST(b.balance, "balance");
    }
};

QTEST_GUILESS_MAIN(TestBankRules)
#include "test_bank_rules.moc"
