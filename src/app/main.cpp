#include "ProgramState.h"
#include "Startup.h"
#include "frmStart.h"

#include "game/Pacing.h"
#include "game/RandomSource.h"
#include "platform/MessageBoxes.h"
#include "platform/Money.h"
#include "platform/ScreenFont.h"
#include "platform/SdlSoundOutput.h"
#include "platform/TerminationSignals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantaro"));
    QApplication::setOrganizationName(QStringLiteral("Quorvan"));
    ScreenFont::installSubstitution();
    Money::chooseLocale();

    WindowMessageBoxes messages;
    SdlSoundOutput sound;
    SystemRandom random;
    TimerPacing pacing;
    ProgramState state(Seams{messages, sound, random, pacing});

    std::unique_ptr<frmStart> start = StartUp(state);
    TerminationSignals::install([&start] { start->quit(); });
    return app.exec();
}
