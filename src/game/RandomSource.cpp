#include "RandomSource.h"

#include <chrono>

void ClockSeededRandom::seedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    m_generator.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

float ClockSeededRandom::next()
{
    // 24 random bits scaled by 2^-24: every value exact in a float and strictly below 1.
    return float(m_generator() >> 8) * (1.0f / 16777216.0f);
}
