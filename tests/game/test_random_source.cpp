#include "system/RandomSource.h"

#include <QTest>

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
};

QTEST_GUILESS_MAIN(TestRandomSource)
#include "test_random_source.moc"
