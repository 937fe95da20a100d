#include "system/Pacing.h"

#include <QObject>
#include <QTest>

#include <memory>

// The pace of a draw is counted from its start: the work of each step does not add to it.
class TestPacing : public QObject
{
    Q_OBJECT
private slots:
    void stepsAreDueFromTheStartOfTheChain()
    {
        using namespace std::chrono;
        steady_clock::time_point now{};
        TimerPacing pacing([&now] { return now; });
        auto context = std::make_unique<QObject>();  // gone before any step could run
        const auto step = [] { QFAIL("no step runs in this test"); };

        now += 5000ms;
        pacing.begin();
        pacing.after(100, context.get(), step);
        QCOMPARE(pacing.lastWait(), 100);
        now += 103ms;  // the first step ran 3 ms late and worked 0 ms
        pacing.after(100, context.get(), step);
        QCOMPARE(pacing.lastWait(), 97);
        now += 97ms + 40ms;  // the second worked 40 ms
        pacing.after(100, context.get(), step);
        QCOMPARE(pacing.lastWait(), 60);
        now += 60ms + 250ms;  // a long stall: the steps it held up follow at once
        pacing.after(100, context.get(), step);
        QCOMPARE(pacing.lastWait(), 0);
        pacing.after(100, context.get(), step);
        QCOMPARE(pacing.lastWait(), 0);
        pacing.after(100, context.get(), step);  // and the chain is back on its pace
        QCOMPARE(pacing.lastWait(), 50);

        // A new chain counts from its own start.
        now += 1000ms;
        pacing.begin();
        pacing.after(50, context.get(), step);
        QCOMPARE(pacing.lastWait(), 50);
    }
};

QTEST_GUILESS_MAIN(TestPacing)
#include "test_pacing.moc"
