#include "system/RandomSource.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>

class TestRandomSource : public QObject
{
    Q_OBJECT
private slots:
    // No seed: two sources made one after the other do not give the same draw.
    void twoFreshSourcesDiffer()
    {
        SystemRandom first;
        SystemRandom second;
        QList<float> a;
        QList<float> b;
        for (int i = 0; i < 20; ++i) {
            a.append(first.next());
            b.append(second.next());
        }
        QVERIFY(a != b);
    }

    // Every number is 24 bits scaled by 2^-24, below 1, past the bytes of one refill too.
    void numbersAreTwentyFourBitFractions()
    {
        SystemRandom source;
        for (int i = 0; i < 200; ++i) {
            const float r = source.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
            const float scaled = r * 16777216.0f;
            QCOMPARE(scaled, std::floor(scaled));
        }
        QCOMPARE(RandomSource::fromBits(0xFFFFFF), 16777215.0f / 16777216.0f);
        QCOMPARE(RandomSource::fromBits(0), 0.0f);
    }

    // Every one of the 2^24 values through the draw's own mapping: the fair ones give each ball
    // exactly as often: 209,714 values a ball, and 96 values left out in all.
    void everyBallIsExactlyOneInEighty()
    {
        std::array<std::uint32_t, 81> kept{};
        std::array<std::uint32_t, 81> all{};
        std::uint32_t leftOut = 0;
        for (std::uint32_t bits = 0; bits < (1u << 24); ++bits) {
            const int ball = RandomSource::ballFor(RandomSource::fromBits(bits));
            ++all[std::size_t(ball)];
            if (RandomSource::isFair(bits))
                ++kept[std::size_t(ball)];
            else
                ++leftOut;
        }
        QCOMPARE(*std::min_element(all.begin() + 1, all.end()), 209714u);
        QCOMPARE(*std::max_element(all.begin() + 1, all.end()), 209716u);
        for (int ball = 1; ball <= 80; ++ball)
            QCOMPARE(kept[std::size_t(ball)], RandomSource::BitsPerBall);
        QCOMPARE(leftOut, 96u);
    }

    // A value that is not fair is never handed out: the source takes the next three bytes.
    void anUnfairValueIsDrawnAgain()
    {
        // Ball 1 has 209,716 values: its last two are left out.
        const std::array<std::uint32_t, 3> given = {209714, 209715, 209713};
        QVERIFY(!RandomSource::isFair(given[0]) && !RandomSource::isFair(given[1]));
        QVERIFY(RandomSource::isFair(given[2]));
        SystemRandom source([&given](unsigned char* bytes, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint32_t bits = given[std::min<std::size_t>(i / 3, 2)];
                bytes[i] = static_cast<unsigned char>(bits >> (8 * (2 - i % 3)));
            }
        });
        QCOMPARE(source.next(), RandomSource::fromBits(209713));
        QCOMPARE(source.next(), RandomSource::fromBits(209713));
    }
};

QTEST_GUILESS_MAIN(TestRandomSource)
#include "test_random_source.moc"
