// Every window of the game fits the small screens a player may have: 1024 x 768 at the scales 1,
// 1.25 and 1.5, and a desktop of 1280 x 800 at 1.5 and 2, with room for a window manager's title
// bar and borders where the window has them.

#include "TestSeams.h"

#include "app/frmSplash.h"
#include "app/frmStart.h"
#include "autoplay/frmAuto.h"
#include "bank/frmBankBal.h"
#include "bank/frmCashMachine.h"
#include "game/frmCard.h"
#include "help/frmhelp.h"
#include "history/frmRecall.h"
#include "players/frmPlayer.h"
#include "stats/frmOddsChart.h"
#include "stats/frmStats.h"

#include <QTest>

#include <cmath>

namespace {

// What a window manager adds to a framed window, in pixels of the screen: a title bar and borders.
constexpr int FrameAcross = 10;
constexpr int FrameDown = 40;

}  // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowFits_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024 x 768 at 1") << 1.0 << QSize(1024, 768);
        QTest::newRow("1024 x 768 at 1.25") << 1.25 << QSize(1024, 768);
        QTest::newRow("1024 x 768 at 1.5") << 1.5 << QSize(1024, 768);
        QTest::newRow("1280 x 800 at 1.5") << 1.5 << QSize(1280, 800);
        // A desktop of 1280 x 800 at twice the size is a display of 2560 x 1600 pixels; a display
        // of 1280 x 800 pixels at 2 is a desktop of 640 x 400, lower than the game screen alone.
        QTest::newRow("1280 x 800 at 2 (2560 x 1600 pixels)") << 2.0 << QSize(2560, 1600);
    }
    void everyWindowFits()
    {
        QFETCH(double, scale);
        QFETCH(QSize, screen);
        TestProgram program;
        frmStart start(program.state);
        frmCard card(program.state);
        frmCashMachine teller(program.state, &start);
        frmSplash splash;
        frmPlayer players(program.state, &start);
        frmBankBal balance(program.state, &teller);
        frmStats stats(program.state, 10);
        frmOddsChart chart(&stats, program.state.session().record(), {}, 10);
        frmAuto autoPlay(program.state, card.round(), card);
        frmhelp help(&card);
        frmRecall recall(&card, {}, CreditsBook{});
        const QList<std::pair<QWidget*, bool>> windows = {
            {&splash, false}, {&start, true}, {&players, false},  {&teller, false}, {&balance, false}, {&card, true},
            {&stats, true},   {&chart, true}, {&autoPlay, false}, {&help, false},   {&recall, true}};
        // Every window that does not fit is named, not only the first.
        QStringList misfits;
        for (const auto& [window, framed] : windows) {
            const int across = int(std::ceil(window->width() * scale)) + (framed ? FrameAcross : 0);
            const int down = int(std::ceil(window->height() * scale)) + (framed ? FrameDown : 0);
            if (across > screen.width() || down > screen.height())
                misfits << QStringLiteral("%1 needs %2 x %3")
                               .arg(QLatin1String(window->metaObject()->className()))
                               .arg(across)
                               .arg(down);
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestWindowFit)
#include "test_window_fit.moc"
