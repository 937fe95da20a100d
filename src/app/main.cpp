#include "core/ProgramState.h"
#include "Startup.h"
#include "frmStart.h"

#include "system/Pacing.h"
#include "system/RandomSource.h"
#include "widgets/MessageBoxes.h"
#include "system/Money.h"
#include "system/ScreenFont.h"
#include "system/SdlSoundOutput.h"
#include "system/TerminationSignals.h"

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
