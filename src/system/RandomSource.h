#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

// The uniform source of the draw: single-precision numbers in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;

    // 24 random bits scaled by 2^-24: every value exact in a float and strictly below 1.
    static float fromBits(std::uint32_t bits) { return float(bits & 0xFFFFFF) * (1.0f / 16777216.0f); }

    // The draw's mapping of a number in [0, 1) to a ball of the card: the integer part of
    // r * 80 + 1, in single precision. A number that strays out of [0, 1) still gives a ball.
    static int ballFor(float r);

    // Whether 24 bits are among those that give each ball equally often. Through the mapping the
    // 2^24 values fall 209,714 to 209,716 to a ball; of each ball's values only its first
    // BitsPerBall are kept, so that every ball is exactly 1 in 80; 96 values are left out.
    static constexpr std::uint32_t BitsPerBall = 209714;
    static bool isFair(std::uint32_t bits);
};

// The operating system's cryptographic source: no seed to search, so no draw can be foreseen,
// and every one of the possible draws can come out. A value that is not fair is drawn again.
class SystemRandom final : public RandomSource
{
public:
    // fill: where the random bytes come from; the kernel's random source unless a test says.
    using Fill = std::function<void(unsigned char* bytes, std::size_t count)>;
    explicit SystemRandom(Fill fill = {});

    float next() override;

private:
    void refill();

    Fill m_fill;
    std::array<unsigned char, 96> m_bytes{};  // 32 numbers of three bytes: a draw and its rejects
    std::size_t m_used = 96;
};
