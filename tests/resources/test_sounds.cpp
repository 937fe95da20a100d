#include "resources/Sounds.h"

#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

class TestSounds : public QObject
{
    Q_OBJECT

private slots:
    // Each sound a screen names is a distinct resource of the program.
    void everyTypedSoundIsAResource()
    {
        QSet<QByteArray> waves;
        for (Sounds::Sound sound : {Sounds::Sound::NumberHit, Sounds::Sound::Play, Sounds::Sound::Cash}) {
            const QByteArray wave = Sounds::wave(Sounds::name(sound), Sounds::Type);
            QVERIFY(!wave.isEmpty());
            waves.insert(wave);
        }
        QCOMPARE(waves.size(), 3);
    }

    void waveImage_data();
    void waveImage();
    void notASound_data();
    void notASound();
};

namespace {
quint16 le16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 le32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
}  // namespace

void TestSounds::waveImage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("samples");

    QTest::newRow("NUMHIT") << "NUMHIT" << 11303 << 416;
    QTest::newRow("PLAY") << "PLAY" << 22050 << 202;
    QTest::newRow("CASH") << "CASH" << 22050 << 824;
}

void TestSounds::waveImage()
{
    QFETCH(QString, name);
    QFETCH(int, rate);
    QFETCH(int, samples);

    const QByteArray w = Sounds::wave(name, "CUSTOM");
    QCOMPARE(w.size(), 44 + samples);
    QCOMPARE(w.mid(0, 4), QByteArray("RIFF"));
    QCOMPARE(le32(w, 4), quint32(36 + samples));
    QCOMPARE(w.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(w.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(le32(w, 16), 16u);
    QCOMPARE(le16(w, 20), quint16(1));  // PCM
    QCOMPARE(le16(w, 22), quint16(1));  // mono
    QCOMPARE(le32(w, 24), quint32(rate));
    QCOMPARE(le32(w, 28), quint32(rate));  // byte rate
    QCOMPARE(le16(w, 32), quint16(1));     // block align
    QCOMPARE(le16(w, 34), quint16(8));     // bits
    QCOMPARE(w.mid(36, 4), QByteArray("data"));
    QCOMPARE(le32(w, 40), quint32(samples));

    // Audible, not clipped, and starting and ending on the centre line (no click).
    const QByteArray pcm = w.mid(44);
    int loudest = 0;
    for (char c : pcm)
        loudest = std::max(loudest, std::abs(int(quint8(c)) - 128));
    QVERIFY2(loudest >= 40, qPrintable(QString::number(loudest)));
    QVERIFY(loudest < 128);
    QVERIFY(std::abs(int(quint8(pcm.front())) - 128) <= 1);
    QVERIFY(std::abs(int(quint8(pcm.back())) - 128) <= 1);

    // Built once: every caller shares the same bytes.
    QCOMPARE(Sounds::wave(name, "CUSTOM").constData(), w.constData());
}

void TestSounds::notASound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");

    QTest::newRow("unknown name") << "BEEP"
                                  << "CUSTOM";
    QTest::newRow("empty name") << ""
                                << "CUSTOM";
    QTest::newRow("wrong type") << "NUMHIT"
                                << "WAVE";
    QTest::newRow("empty type") << "CASH"
                                << "";
}

void TestSounds::notASound()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QVERIFY(Sounds::wave(name, type).isEmpty());
}

QTEST_GUILESS_MAIN(TestSounds)
#include "test_sounds.moc"
