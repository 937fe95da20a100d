// The pace of a draw at each speed level against (balls + rejected attempts) x the pause, and the
// processor time the game screen takes while the result blinks.
#include "app/ProgramState.h"
#include "game/Pacing.h"
#include "game/RandomSource.h"
#include "game/frmCard.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramFolder.h"
#include "platform/ScreenFont.h"
#include "platform/SoundOutput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

class Silence final : public SoundOutput
{
public:
    void play(const QByteArray&) override {}
};

// The real timers, counting the pauses the draw asks for.
class CountingPacing final : public Pacing
{
public:
    void after(int milliseconds, QObject* context, std::function<void()> step) override
    {
        ++attempts;
        asked += milliseconds;
        real.after(milliseconds, context, std::move(step));
    }
    int attempts = 0;
    qint64 asked = 0;

private:
    TimerPacing real;
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreenFont::installSubstitution();
    QTemporaryDir folder;
    ProgramFolder::setPath(folder.path());

    WindowMessageBoxes messages;
    Silence sound;
    ClockSeededRandom random;
    CountingPacing pacing;
    ProgramState state(Seams{messages, sound, random, pacing});

    frmCard card(state);
    card.setTitle(QStringLiteral("Classic Keno"));
    card.showCredits(1000);
    for (int n : {5, 17, 23, 38, 44, 59, 61, 72})
        card.tileClicked(n);
    card.show();

    std::printf("%-6s %8s %10s %10s %8s  budget\n", "level", "attempts", "expected", "measured", "off");
    bool within = true;
    for (int level = 1; level <= 5; ++level) {
        card.setSpeedLevel(level);
        card.Timer3->stop();
        pacing.attempts = 0;
        pacing.asked = 0;
        QEventLoop loop;
        QObject::connect(&card, &frmCard::gameSettled, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        card.buttonClicked(frmCard::PLAY);
        loop.exec();
        const double measured = clock.nsecsElapsed() / 1e9;
        const double expected = pacing.asked / 1000.0;
        const double off = (measured - expected) / expected * 100.0;
        within = within && std::abs(off) <= 2.0;
        std::printf("%-6d %8d %9.3fs %9.3fs %+7.2f%%  within 2%%\n", level, pacing.attempts, expected, measured, off);
        // Let a count-up finish so the next game can start.
        while (card.Timer3->isActive())
            runFor(50);
    }

    card.Timer2->start();
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runFor(10000);
    const double share = (cpuSeconds() - before) / (wall.nsecsElapsed() / 1e9) * 100.0;
    std::printf("blinking result: %.2f%% of one core over 10 s (budget under 1%%)\n", share);
    return within && share < 1.0 ? 0 : 1;
}
