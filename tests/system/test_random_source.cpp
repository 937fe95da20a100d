#include "system/RandomSource.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The 24-bit value a number stands for, r * 2^24, when r is exactly such a fraction; -1 when it
// is not. Compared as a whole number: QCOMPARE on floats is fuzzy and takes 209,713 * 2^-24 and
// 209,714 * 2^-24 for the same number.
qint64 valueOf(float r)
{
    const double scaled = std::ldexp(double(r), 24);  // exact: a float has 24 bits
    return scaled == std::floor(scaled) ? qint64(scaled) : -1;
}

}  // namespace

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
            QVERIFY2(valueOf(r) >= 0, qPrintable(QString::number(double(r), 'g', 17)));
        }
    }

    // The bits stand for their value exactly, the lowest and the highest too; bits above the 24
    // are not read.
    void fromBitsIsExact_data()
    {
        QTest::addColumn<uint>("bits");
        QTest::addColumn<uint>("value");
        QTest::newRow("zero") << 0u << 0u;
        QTest::newRow("the least above zero") << 1u << 1u;
        QTest::newRow("one half") << 0x800000u << 0x800000u;
        QTest::newRow("the highest, just below 1") << 0xFFFFFFu << 0xFFFFFFu;
        QTest::newRow("one below the highest") << 0xFFFFFEu << 0xFFFFFEu;
        QTest::newRow("bits above the 24") << 0xFF000001u << 1u;
    }
    void fromBitsIsExact()
    {
        QFETCH(uint, bits);
        QFETCH(uint, value);
        QCOMPARE(valueOf(RandomSource::fromBits(bits)), qint64(value));
        QVERIFY(RandomSource::fromBits(bits) < 1.0f);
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

    // A value that is not fair is never handed out: the source takes the next three bytes, until
    // a fair value comes. The values at the edges of the balls that have some to spare.
    void anUnfairValueIsDrawnAgain_data()
    {
        QTest::addColumn<QList<uint>>("unfair");
        QTest::addColumn<uint>("fair");
        // Ball 1 has 209,716 values: its last two are left out, the one before them kept.
        QTest::newRow("ball 1: its two last") << QList<uint>{209714, 209715} << 209713u;
        QTest::newRow("ball 1: its last kept") << QList<uint>{} << 209713u;
        QTest::newRow("ball 1: its first") << QList<uint>{} << 0u;
        // Ball 2 has 209,715: its last is left out, and ball 3's first is kept.
        QTest::newRow("ball 2: its last") << QList<uint>{419430} << 419431u;
        QTest::newRow("ball 2: its first") << QList<uint>{} << 209716u;
        // Ball 64 has 209,714: all are kept, the last up to ball 65's first.
        QTest::newRow("ball 64: its last") << QList<uint>{} << 13421771u;
        // Ball 80 has 209,716: the two highest values of all are left out.
        QTest::newRow("ball 80: the two highest") << QList<uint>{0xFFFFFE, 0xFFFFFF} << 16777213u;
        QTest::newRow("ball 80: its first") << QList<uint>{} << 16567500u;
    }
    void anUnfairValueIsDrawnAgain()
    {
        QFETCH(QList<uint>, unfair);
        QFETCH(uint, fair);
        for (const uint bits : unfair)
            QVERIFY2(!RandomSource::isFair(bits), qPrintable(QString::number(bits)));
        QVERIFY(RandomSource::isFair(fair));
        QList<uint> given = unfair;
        given.append(fair);  // and again, to the end of the refill
        SystemRandom source([&given](unsigned char* bytes, std::size_t count) {
            for (std::size_t i = 0; i < count; ++i) {
                const uint bits = given[std::min<qsizetype>(qsizetype(i / 3), given.size() - 1)];
                bytes[i] = static_cast<unsigned char>(bits >> (8 * (2 - i % 3)));
            }
        });
        QCOMPARE(valueOf(source.next()), qint64(fair));
        QCOMPARE(valueOf(source.next()), qint64(fair));
    }
};

QTEST_GUILESS_MAIN(TestRandomSource)
#include "test_random_source.moc"
