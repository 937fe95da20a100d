#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written to inside the signal, read on the event loop. A file descriptor is all the signal may
// touch.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
        emit received();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &m_termBefore);
    sigaction(SIGINT, &action, &m_interruptBefore);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    // The signals first, so that none writes to a closed descriptor.
    sigaction(SIGTERM, &m_termBefore, nullptr);
    sigaction(SIGINT, &m_interruptBefore, nullptr);
    m_notifier.reset();
    for (int& end : signalPipe) {
        ::close(end);
        end = -1;
    }
}
