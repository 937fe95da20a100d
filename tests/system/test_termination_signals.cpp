#include "system/TerminationSignals.h"

#include <QCoreApplication>
#include <QTest>

#include <csignal>

namespace {

void (*handlingOf(int signal))(int)
{
    struct sigaction now = {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

}  // namespace

// A logout's SIGTERM or a Ctrl+C runs the program's way out on the event loop, and only while the
// program answers the signals; then they are handled as before.
class TestTerminationSignals : public QObject
{
    Q_OBJECT
private slots:
    void aSignalRunsTheHandlerOnTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void aSignalRunsTheHandlerOnTheEventLoop()
    {
        QFETCH(int, signal);
        int handled = 0;
        {
            const TerminationSignals termination;
            QObject::connect(&termination, &TerminationSignals::received, [&handled] { ++handled; });
            ::raise(signal);
            QCOMPARE(handled, 0);  // not inside the signal
            QTRY_COMPARE(handled, 1);
            ::raise(signal);
            QTRY_COMPARE(handled, 2);
        }
        QCOMPARE(handled, 2);
    }

    void theHandlingBeforeComesBack()
    {
        std::signal(SIGTERM, SIG_IGN);
        std::signal(SIGINT, SIG_IGN);
        {
            const TerminationSignals termination;
            QVERIFY(handlingOf(SIGTERM) != SIG_IGN);
            QVERIFY(handlingOf(SIGINT) != SIG_IGN);
        }
        QVERIFY(handlingOf(SIGTERM) == SIG_IGN);
        QVERIFY(handlingOf(SIGINT) == SIG_IGN);
        // And the next one answers them again.
        int handled = 0;
        const TerminationSignals later;
        QObject::connect(&later, &TerminationSignals::received, [&handled] { ++handled; });
        ::raise(SIGTERM);
        QTRY_COMPARE(handled, 1);
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "test_termination_signals.moc"
