#pragma once

#include <QObject>

#include <csignal>
#include <memory>

class QSocketNotifier;

// SIGTERM and SIGINT end the program as the user's own way out does: received is emitted on the
// event loop, not inside the signal. One at a time, kept for as long as the program is to answer
// the signals; its end gives them back the handling they had before.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    TerminationSignals();
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void received();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_termBefore = {};
    struct sigaction m_interruptBefore = {};
};
