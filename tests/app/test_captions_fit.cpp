#include "CardControls.h"
#include "TestSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "bank/frmBankBal.h"
#include "game/frmCard.h"
#include "history/frmRecall.h"
#include "stats/StatsTable.h"
#include "stats/frmStats.h"
#include "system/Units.h"
#include "widgets/Controls.h"
#include "widgets/RoundedShape.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// Every caption whose text grows with the player's money or games shows its whole text, in a
// smaller size of its font where it must, at its place.
class TestCaptionsFit : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;

    static void verifyWhole(const QLabel* label, const QString& whole, int room)
    {
        QCOMPARE(label->text(), whole);
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= room, qPrintable(whole));
        QCOMPARE(label->font().family(), Controls::designFont(label).family());
        QVERIFY(label->font().pixelSize() <= Controls::designFont(label).pixelSize());
    }

private slots:
    void init() { program = std::make_unique<TestProgram>(); }
    void cleanup() { program.reset(); }

    void figures_data()
    {
        QTest::addColumn<qint64>("credits");
        QTest::newRow("negative") << qint64(-20);
        QTest::newRow("seven digits") << qint64(1234567);
        QTest::newRow("nine digits") << qint64(123456789);
        QTest::newRow("twelve digits") << qint64(123456789012);
        QTest::newRow("negative, twelve digits") << qint64(-123456789012);
    }

    void figures()
    {
        QFETCH(qint64, credits);

        // The game screen's credits: at least seven digits, a minus sign before them.
        frmCard card(program->state);
        card.round().setCredits(credits);
        const QString digits = QString::number(std::abs(credits)).rightJustified(7, QLatin1Char('0'));
        verifyWhole(caption(card, "credits"), credits < 0 ? QLatin1Char('-') + digits : digits,
                    caption(card, "credits")->contentsRect().width());
        QCOMPARE(caption(card, "credits")->geometry(), Units::rect(5328, 444, 876, 288));
        QCOMPARE(caption(card, "credits")->alignment(), Qt::AlignRight | Qt::AlignTop);

        // The start screen's cash, within the grey of the screen.
        std::unique_ptr<frmStart> start = startUp(program->state);
        program->state.session().setCell(1, 33, credits);
        start->showCashOnHand();
        const int rightEdge = control<RoundedShape>(*start, "Shape3")->geometry().right();
        verifyWhole(control<QLabel>(*start, "lblCashonHand"),
                    Controls::wholeText(control<QLabel>(*start, "lblCashonHand")),
                    rightEdge - control<QLabel>(*start, "lblCashonHand")->x());
        QVERIFY(control<QLabel>(*start, "lblCashonHand")->geometry().right() <= rightEdge);
        QCOMPARE(control<QLabel>(*start, "lblCashonHand")->pos(), Units::rect(4356, 2400, 0, 0).topLeft());

        // The teller's figures.
        program->state.session().setCell(4, 33, std::abs(credits));
        frmBankBal balance(program->state, start.get());
        for (QLabel* figure : {control<QLabel>(balance, "lblCurrentCash"), control<QLabel>(balance, "lblLoans"),
                               control<QLabel>(balance, "lblCurrentBal")})
            verifyWhole(figure, Controls::wholeText(figure), figure->contentsRect().width());

        // The statistics cells, every one of them, in a spot view and in All.
        for (int column = 1; column <= PlayerRecordTable::Columns; ++column) {
            for (int row = 0; row < PlayerRecordTable::StatsRow; ++row)
                program->state.session().setCell(column, row, std::abs(credits));
        }
        // The recall's figures of a kept game.
        PlayedGame game;
        game.variant = QStringLiteral("Keno Wild");
        game.time = QDateTime(QDate(2027, 12, 30), QTime(23, 59));
        game.win = std::abs(credits);
        game.creditsAfter = credits;
        frmRecall recall(&card, {game}, CreditsBook{});
        for (const char* figure : {"lblCredits", "lblWin", "lblDate", "lblVariant", "lblPosition"}) {
            QLabel* label = control<QLabel>(recall, QLatin1String(figure));
            verifyWhole(label, Controls::wholeText(label), label->contentsRect().width());
        }

        frmStats stats(program->state, 10);
        for (const char* view : {"cmd10", "Command9"}) {
            control<QPushButton>(stats, QLatin1String(view))->click();
            const QList<QLabel*> cells = stats.findChildren<QLabel*>(
                QRegularExpression(QStringLiteral("^slblnumber\\(")));
            QCOMPARE(cells.size(), StatsCells::Count - 4);  // no cell at 55, 108..110
            for (QLabel* cell : cells)
                verifyWhole(cell, Controls::wholeText(cell), cell->contentsRect().width() - cell->indent());
        }
    }

    // A name too long to show whole even small is cut short with "…" in the label's own size and
    // said whole in a tooltip; a short name after it is shown whole and plain again.
    void aLongNameIsCutShort()
    {
        std::unique_ptr<frmStart> start = startUp(program->state);
        const QString longName = QString(QStringLiteral("Maximilian")).repeated(20);
        start->showPlayerName(longName);
        QLabel* name = control<QLabel>(*start, "lblWhoisit");
        QVERIFY(name->text().endsWith(QChar(0x2026)));
        QVERIFY(longName.startsWith(name->text().chopped(1)));
        QCOMPARE(name->toolTip(), longName);
        QCOMPARE(Controls::wholeText(name), longName);
        QCOMPARE(name->font(), Controls::designFont(name));
        QVERIFY(name->geometry().right() <= control<RoundedShape>(*start, "Shape3")->geometry().right());
        QVERIFY(!name->testAttribute(Qt::WA_TransparentForMouseEvents));  // the tooltip shows

        start->showPlayerName(QStringLiteral("Ann"));
        QCOMPARE(name->text(), QStringLiteral("Ann"));
        QCOMPARE(name->toolTip(), QString());
        QCOMPARE(name->font(), Controls::designFont(name));
        QVERIFY(name->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "test_captions_fit.moc"
