#pragma once

#include <array>
#include <cstdint>

// The uniform source of the draw: single-precision numbers in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;

    // 24 random bits scaled by 2^-24: every value exact in a float and strictly below 1.
    static float fromBits(std::uint32_t bits) { return float(bits & 0xFFFFFF) * (1.0f / 16777216.0f); }
};

// The operating system's cryptographic source: no seed to search, so no draw can be foreseen,
// and every one of the possible draws can come out.
class SystemRandom final : public RandomSource
{
public:
    float next() override;

private:
    void refill();

    std::array<unsigned char, 96> m_bytes{};  // 32 numbers of three bytes: a draw and its rejects
    std::size_t m_used = 96;
};
