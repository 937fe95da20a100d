#include "RandomSource.h"

#include <cerrno>
#include <sys/random.h>

#include <QtGlobal>

void SystemRandom::refill()
{
    std::size_t filled = 0;
    while (filled < m_bytes.size()) {
        const ssize_t got = ::getrandom(m_bytes.data() + filled, m_bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // The kernel has had getrandom since 3.17; without it there is no fair draw to give.
            qFatal("The system's random source cannot be read");
        }
        filled += std::size_t(got);
    }
    m_used = 0;
}

float SystemRandom::next()
{
    if (m_used + 3 > m_bytes.size())
        refill();
    const std::uint32_t bits = std::uint32_t(m_bytes[m_used]) << 16 | std::uint32_t(m_bytes[m_used + 1]) << 8
        | std::uint32_t(m_bytes[m_used + 2]);
    m_used += 3;
    return fromBits(bits);
}
