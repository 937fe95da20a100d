// A session as the program runs it: start-up, a player with money, the game screen with eight numbers
// picked and a run of games on the real screens, real message boxes and the clock-seeded draw, with
// no wait between the balls and a silent sound output. Then the resident memory, and the processor
// time the game screen takes while the result blinks. Prints "name value" lines.
//
//   bench_session [games (100)] [blink milliseconds (10000)]
#include "BenchSeams.h"

#include "core/ProgramState.h"
#include "app/Startup.h"
#include "app/frmStart.h"
#include "system/RandomSource.h"
#include "game/frmCard.h"
#include "widgets/MessageBoxes.h"
#include "system/Money.h"
#include "system/ProgramFolder.h"
#include "system/ScreenFont.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

void report(const char* name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

int fail(const char* what)
{
    std::fprintf(stderr, "bench_session: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100;
    const int blinkMs = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    QApplication::setApplicationName(QStringLiteral("Vantaro"));
    QApplication::setOrganizationName(QStringLiteral("Quorvan"));
    ScreenFont::installSubstitution();
    Money::chooseLocale();
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail("no temporary folder");
    ProgramFolder::setPath(folder.path());

    WindowMessageBoxes messages;
    Silence sound;
    SystemRandom random;
    InstantPacing pacing;
    ProgramState state(Seams{messages, sound, random, pacing});

    std::unique_ptr<frmStart> start = StartUp(state);
    Bench::runFor(300);

    // A player with money, as the player screen and the ATM leave it.
    const QString player = QStringLiteral("Bench Player");
    state.CurrentPlayer = player;
    state.PlayerRecord(PlayerRecordTable::CreditsColumn, PlayerRecordTable::StatsRow) = 1000000;
    state.PlayerRecord(PlayerRecordTable::LoansColumn, PlayerRecordTable::StatsRow) = 1000000;
    start->showPlayerName(player);
    start->showCashOnHand();
    start->activationCheck();
    Bench::runFor(100);

    start->startGame(0);
    frmCard* card = start->gameScreen();
    // A win counts into the credits at once.
    card->Timer3->setInterval(0);
    for (int n : {5, 17, 23, 38, 44, 59, 61, 72})
        card->tileClicked(n);
    Bench::runFor(300);
    report("card_rss_kb", double(Bench::residentKb()));

    const auto ready = [card] {
        return card->isOffered(frmCard::PLAY) && !card->isDrawing() && !card->Timer3->isActive();
    };
    int settled = 0;
    QObject::connect(card, &frmCard::gameSettled, [&settled] { ++settled; });
    QElapsedTimer session;
    session.start();
    for (int game = 1; game <= games; ++game) {
        if (!Bench::runUntil(ready, 60000))
            return fail("the game screen did not offer PLAY again");
        card->buttonClicked(frmCard::PLAY);
        if (!Bench::runUntil([card] { return !card->isDrawing(); }, 60000))
            return fail("a draw did not finish");
        if (game == 10)
            report("rss_after_10_kb", double(Bench::residentKb()));
    }
    if (!Bench::runUntil(ready, 60000))
        return fail("the last count-up did not finish");
    report("session_seconds", session.nsecsElapsed() / 1e9);
    report("games_settled", settled);
    report("credits_after", double(state.PlayerRecord.credits()));
    if (settled != games)
        return fail("not every game was settled");
    card->Timer3->setInterval(35);
    Bench::runFor(1000);
    report("session_rss_kb", double(Bench::residentKb()));

    // The result of the last game blinks until the user acts.
    if (!card->Timer2->isActive())
        return fail("the result does not blink");
    if (blinkMs > 0) {
        const double before = Bench::cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        Bench::runFor(blinkMs);
        report("blink_cpu_percent", (Bench::cpuSeconds() - before) / (wall.nsecsElapsed() / 1e9) * 100.0);
    }

    // EXIT saves the record and brings the start screen back.
    card->buttonClicked(frmCard::EXIT);
    if (!Bench::runUntil([&start] { return !start->hasGameScreen() && start->isVisible(); }, 10000))
        return fail("EXIT did not return to the start screen");
    Bench::runFor(100);
    return 0;
}
