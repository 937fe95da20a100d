#include "Sounds.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace Sounds {

namespace {

struct Partial
{
    double frequency;  // Hz
    double amplitude;
};

// One strike of a struck body: a few partials dying away together from `start` seconds on.
double strike(double t, double start, double decay, std::initializer_list<Partial> partials)
{
    if (t < start)
        return 0.0;
    const double s = t - start;
    double sum = 0.0;
    for (const Partial& p : partials)
        sum += p.amplitude * std::sin(2.0 * std::numbers::pi * p.frequency * s);
    return sum * std::exp(-s / decay);
}

void appendLe16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void appendLe32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// A RIFF WAVE image of 8-bit unsigned mono PCM. The signal is scaled to `peak` and shaped by a
// raised-cosine rise and fall, so the sound starts and ends on the centre line and does not click.
QByteArray render(int rate, int count, double peak, double riseSeconds, double fallSeconds,
                  const std::function<double(double)>& signal)
{
    std::vector<double> samples(count);
    double loudest = 0.0;
    for (int i = 0; i < count; ++i) {
        samples[i] = signal(double(i) / rate);
        loudest = std::max(loudest, std::abs(samples[i]));
    }
    const int rise = std::max(1, int(std::lround(riseSeconds * rate)));
    const int fall = std::max(1, int(std::lround(fallSeconds * rate)));
    const double gain = loudest > 0.0 ? peak / loudest : 0.0;

    QByteArray pcm(count, char(128));
    for (int i = 0; i < count; ++i) {
        double edge = 1.0;
        if (i < rise)
            edge = 0.5 - 0.5 * std::cos(std::numbers::pi * i / rise);
        const int fromEnd = count - 1 - i;
        if (fromEnd < fall)
            edge = std::min(edge, 0.5 - 0.5 * std::cos(std::numbers::pi * fromEnd / fall));
        const long v = std::lround(128.0 + 127.0 * gain * edge * samples[i]);
        pcm[i] = char(std::clamp(v, 0L, 255L));
    }

    const bool pad = count % 2 != 0;  // RIFF chunks are word aligned
    QByteArray out;
    out.reserve(44 + count + (pad ? 1 : 0));
    out.append("RIFF", 4);
    appendLe32(out, quint32(36 + count + (pad ? 1 : 0)));
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendLe32(out, 16);
    appendLe16(out, 1);  // PCM
    appendLe16(out, 1);  // mono
    appendLe32(out, quint32(rate));
    appendLe32(out, quint32(rate));  // bytes per second: one byte a sample
    appendLe16(out, 1);              // block align
    appendLe16(out, 8);              // bits per sample
    out.append("data", 4);
    appendLe32(out, quint32(count));
    out.append(pcm);
    if (pad)
        out.append(char(0));
    return out;
}

// A bright bell-like ding for a drawn number that was picked.
QByteArray numHit()
{
    return render(11303, 416, 0.85, 0.001, 0.004, [](double t) {
        return strike(t, 0.0, 0.016, {{1568.0, 1.0}, {3136.0, 0.35}, {4704.0, 0.12}});
    });
}

// A soft, short tick for a drawn number that was not picked.
QByteArray play()
{
    return render(22050, 202, 0.45, 0.0004, 0.002, [](double t) {
        return strike(t, 0.0, 0.0025, {{820.0, 1.0}, {1640.0, 0.2}});
    });
}

// A coin's metallic ching: two quick strikes of inharmonic partials, the second a little higher.
QByteArray cash()
{
    return render(22050, 824, 0.8, 0.0006, 0.004, [](double t) {
        return strike(t, 0.0, 0.010, {{2637.0, 1.0}, {3951.0, 0.6}, {5274.0, 0.4}, {7040.0, 0.25}})
               + 0.75 * strike(t, 0.012, 0.011, {{2794.0, 1.0}, {4186.0, 0.6}, {5588.0, 0.4}, {7459.0, 0.25}});
    });
}

}  // namespace

QByteArray wave(const QString& name, const QString& type)
{
    if (type != QLatin1String("CUSTOM"))
        return {};
    // Built once; QByteArray shares the bytes with every caller.
    static const QByteArray hit = numHit();
    static const QByteArray tick = play();
    static const QByteArray coin = cash();
    if (name == QLatin1String("NUMHIT"))
        return hit;
    if (name == QLatin1String("PLAY"))
        return tick;
    if (name == QLatin1String("CASH"))
        return coin;
    return {};
}

QString name(Sound sound)
{
    switch (sound) {
    case Sound::NumberHit:
        return QStringLiteral("NUMHIT");
    case Sound::Play:
        return QStringLiteral("PLAY");
    case Sound::Cash:
        break;
    }
    return QStringLiteral("CASH");
}

}  // namespace Sounds
