// The pace of a draw against (balls + rejected attempts) x the pause of its speed level: the program
// built as main() builds it (SDL's sound, the system's random source, the real timers, the window
// message boxes), with the pauses the draw asks for counted on their way to the real timers. A player
// with money picks eight numbers on "Classic Keno" and presses PLAY; several games at each level.
//
//   bench_draw [games per level (3)] [level 1..5]...     all five levels when none are given
#include "BenchSeams.h"

#include "app/Startup.h"
#include "app/frmStart.h"
#include "core/ProgramState.h"
#include "game/frmCard.h"
#include "system/Money.h"
#include "system/ProgramFolder.h"
#include "system/RandomSource.h"
#include "system/ScreenFont.h"
#include "system/SdlSoundOutput.h"
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    std::vector<int> levels;
    for (int i = 2; i < argc; ++i) {
        const int level = QString::fromLocal8Bit(argv[i]).toInt();
        if (level < 1 || level > 5) {
            std::fprintf(stderr, "usage: bench_draw [games per level] [level 1..5]...\n");
            return 2;
        }
        levels.push_back(level);
    }
    if (levels.empty())
        levels = {1, 2, 3, 4, 5};

    QApplication::setApplicationName(QStringLiteral("Vantaro"));
    QApplication::setOrganizationName(QStringLiteral("Quorvan"));
    ScreenFont::installSubstitution();
    Money::chooseLocale();
    QTemporaryDir folder;
    ProgramFolder::setPath(folder.path());

    WindowMessageBoxes messages;
    SdlSoundOutput sound;
    SystemRandom random;
    CountingPacing pacing;
    ProgramState state(Seams{messages, sound, random, pacing});

    std::unique_ptr<frmStart> start = startUp(state);
    Bench::runFor(300);
    const QString player = QStringLiteral("Bench Player");
    state.session().setPlayer(player);
    state.session().setCell(PlayerRecordTable::CreditsColumn, PlayerRecordTable::StatsRow, 30000);
    start->showPlayerName(player);
    start->showCashOnHand();
    start->activationCheck();
    Bench::runFor(100);
    start->startGame(0);
    frmCard* card = start->gameScreen();
    for (int n : {5, 17, 23, 38, 44, 59, 61, 72})
        card->round().toggle(n);
    Bench::runFor(300);

    std::printf("level  game attempts   expected   measured      off\n");
    for (int level : levels) {
        card->round().setSpeedLevel(level);
        for (int game = 1; game <= games; ++game) {
            // The count-up of the last win is no part of a draw; let it end first.
            if (!Bench::runUntil([card] { return card->round().offers(Round::Play) && !card->round().isCountingUp(); },
                                 120000)) {
                std::fprintf(stderr, "bench_draw: PLAY was not offered again\n");
                return 1;
            }
            pacing.attempts = 0;
            pacing.asked = 0;
            QEventLoop loop;
            QObject::connect(&card->round(), &Round::settled, &loop, &QEventLoop::quit);
            QElapsedTimer clock;
            clock.start();
            card->round().press(Round::Play);
            loop.exec();
            const double measured = double(clock.nsecsElapsed()) / 1e9;
            const double expected = double(pacing.asked) / 1000.0;
            std::printf("%-6d %4d %8d %9.3fs %9.3fs %+7.2f%%\n", level, game, pacing.attempts, expected, measured,
                        (measured - expected) / expected * 100.0);
            std::fflush(stdout);
        }
    }
    return 0;
}
