#include "RandomSource.h"
#include "CardNumbers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <sys/random.h>

#include <QtGlobal>

namespace {

constexpr int Balls = CardNumbers;
constexpr std::uint32_t Values = 1u << 24;

void fromKernel(unsigned char* bytes, std::size_t count)
{
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got = ::getrandom(bytes + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // The kernel has had getrandom since 3.17; without it there is no fair draw to give.
            qFatal("The system's random source cannot be read");
        }
        filled += std::size_t(got);
    }
}

// The first bit pattern of each ball, 1..80, and past the last. The mapping never goes down as
// the bits go up, so each ball's values are one run, found by halving.
const std::array<std::uint32_t, Balls + 2>& firstBitsOfBalls()
{
    static const std::array<std::uint32_t, Balls + 2> first = [] {
        std::array<std::uint32_t, Balls + 2> made{};
        for (int ball = 1; ball <= Balls; ++ball) {
            std::uint32_t low = 0;
            std::uint32_t high = Values;
            while (low < high) {
                const std::uint32_t middle = low + (high - low) / 2;
                if (RandomSource::ballFor(RandomSource::fromBits(middle)) >= ball)
                    high = middle;
                else
                    low = middle + 1;
            }
            made[std::size_t(ball)] = low;
        }
        made[Balls + 1] = Values;
        return made;
    }();
    return first;
}

}  // namespace

int RandomSource::ballFor(float r)
{
    const float scaled = std::floor(r * float(Balls) + 1.0f);
    return std::clamp(int(scaled), 1, Balls);
}

bool RandomSource::isFair(std::uint32_t bits)
{
    bits &= Values - 1;
    return bits - firstBitsOfBalls()[std::size_t(ballFor(fromBits(bits)))] < BitsPerBall;
}

SystemRandom::SystemRandom(Fill fill)
    : m_fill(fill ? std::move(fill) : Fill(fromKernel))
{
}

void SystemRandom::refill()
{
    m_fill(m_bytes.data(), m_bytes.size());
    m_used = 0;
}

float SystemRandom::next()
{
    for (;;) {
        if (m_used + 3 > m_bytes.size())
            refill();
        const std::uint32_t bits = std::uint32_t(m_bytes[m_used]) << 16 | std::uint32_t(m_bytes[m_used + 1]) << 8
                                   | std::uint32_t(m_bytes[m_used + 2]);
        m_used += 3;
        if (isFair(bits))
            return fromBits(bits);
    }
}
