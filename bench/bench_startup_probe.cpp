// Where the start-up time goes: the steps of the program's start-up, one by one, each timed from the
// start of main(), up to the start screen exposed on the display. Prints "step milliseconds" lines.
// (bench_mapwatch times the whole, from exec to the window's map.)
#include "BenchSeams.h"

#include "app/ProgramState.h"
#include "app/Startup.h"
#include "app/frmSplash.h"
#include "app/frmStart.h"
#include "game/RandomSource.h"
#include "platform/MessageBoxes.h"
#include "platform/Money.h"
#include "platform/ScreenFont.h"
#include "platform/SdlSoundOutput.h"
#include "resources/Pictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    QElapsedTimer clock;
    clock.start();
    const auto step = [&clock](const char* name) { std::printf("%-32s %7.1f\n", name, clock.nsecsElapsed() / 1e6); };

    QApplication app(argc, argv);
    step("QApplication");
    QApplication::setApplicationName(QStringLiteral("Vantaro"));
    QApplication::setOrganizationName(QStringLiteral("Quorvan"));
    ScreenFont::installSubstitution();
    Money::chooseLocale();
    step("names, font, locale");
    // The first text measured opens the font database (fontconfig).
    QFontMetrics(ScreenFont::font(10.8, true)).horizontalAdvance(QStringLiteral("Starting A Game"));
    step("font database, first font");

    WindowMessageBoxes messages;
    SdlSoundOutput sound;
    ClockSeededRandom random;
    TimerPacing pacing;
    ProgramState state(Seams{messages, sound, random, pacing});
    step("program state");

    {
        frmSplash splash;
        step("splash built");
        splash.show();
        splash.repaint();
        QCoreApplication::processEvents();
        step("splash shown");
    }
    for (const char* id : {"ICON", "HELP", "CLASSIC", "WILD"}) {
        Pictures::pixmap(QString::fromLatin1(id));
        step(qPrintable(QStringLiteral("picture ") + QString::fromLatin1(id)));
    }
    std::unique_ptr<frmStart> start = StartUp(state);
    step("StartUp() (splash again, start screen)");
    Bench::runUntil([&start] { return start->windowHandle() && start->windowHandle()->isExposed(); }, 10000);
    step("start screen exposed");
    Bench::runFor(200);
    return 0;
}
