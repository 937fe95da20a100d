#pragma once

#include "system/Pacing.h"
#include "system/RandomSource.h"
#include "system/SoundOutput.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

#include <deque>
#include <functional>

// Records what would have been heard.
class RecordingSound final : public SoundOutput
{
public:
    void play(const QByteArray& wave) override { played.append(wave); }
    QList<QByteArray> played;
};

// Hands out the numbers a test scripts, then falls back to a simple sequence.
class ScriptedRandom final : public RandomSource
{
public:
    float next() override;

    // The next balls to draw, 1..80, as the draw's mapping will read them.
    void scriptBalls(std::initializer_list<int> balls);
    void scriptBalls(const QList<int>& balls);

    std::deque<float> values;

private:
    int m_fallback = 0;
};

// Runs each step of a draw at once, or keeps them for the test to run one by one.
class InstantPacing final : public Pacing
{
public:
    void begin() override { ++chains; }
    void after(int milliseconds, QObject* context, std::function<void()> step) override;

    // Runs the kept steps until none is left (or limit steps ran); returns how many ran.
    int runAll(int limit = 100000);

    bool hold = false;
    QList<int> waits;  // every wait asked for, in milliseconds
    int chains = 0;    // how many chains of steps began

private:
    struct Kept
    {
        bool hasContext;
        QPointer<QObject> context;
        std::function<void()> step;
    };
    std::deque<Kept> m_kept;
    int m_depth = 0;
};
