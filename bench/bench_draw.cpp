// The pace of a draw against (balls + rejected attempts) x the pause of its speed level, on the real
// timers. The levels to run are given as arguments (all five when none are).
#include "BenchSeams.h"

#include "core/ProgramState.h"
#include "system/RandomSource.h"
#include "game/frmCard.h"
#include "widgets/MessageBoxes.h"
#include "system/ProgramFolder.h"
#include "system/ScreenFont.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        const int level = QString::fromLocal8Bit(argv[i]).toInt();
        if (level < 1 || level > 5) {
            std::fprintf(stderr, "usage: bench_draw [level 1..5]...\n");
            return 2;
        }
        levels.push_back(level);
    }
    if (levels.empty())
        levels = {1, 2, 3, 4, 5};

    ScreenFont::installSubstitution();
    QTemporaryDir folder;
    ProgramFolder::setPath(folder.path());

    WindowMessageBoxes messages;
    Silence sound;
    SystemRandom random;
    CountingPacing pacing;
    ProgramState state(Seams{messages, sound, random, pacing});

    frmCard card(state);
    card.setVariant(*GameVariants::byTitle(QStringLiteral("Classic Keno")));
    card.showCredits(1000);
    for (int n : {5, 17, 23, 38, 44, 59, 61, 72})
        card.tileClicked(n);
    card.show();
    Bench::runFor(300);

    std::printf("%-6s %8s %10s %10s %8s  budget\n", "level", "attempts", "expected", "measured", "off");
    bool within = true;
    for (int level : levels) {
        card.setSpeedLevel(level);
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
        std::printf("%-6d %8d %9.3fs %9.3fs %+7.2f%%  %s\n", level, pacing.attempts, expected, measured, off,
                    std::abs(off) <= 2.0 ? "within 2%" : "OVER 2%");
        std::fflush(stdout);
        // The count-up of a win is no part of the draw; cut it short.
        card.Timer3->stop();
    }
    return within ? 0 : 1;
}
