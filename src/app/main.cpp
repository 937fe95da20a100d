#include "core/ProgramState.h"
#include "Startup.h"
#include "frmStart.h"

#include "system/Pacing.h"
#include "system/RandomSource.h"
#include "widgets/MessageBoxes.h"
#include "system/FontPreload.h"
#include "system/Money.h"
#include "system/ScreenFont.h"
#include "system/SdlSoundOutput.h"
#include "system/TerminationSignals.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The screens repaint small parts of themselves often: the blinking result, a tile a ball, the
    // credits counted up. Through X shared memory each such repaint first waits for the X server to
    // have read the last one, a round trip every time; sent with the request, it does not wait.
    // (The blinking result: 0.70 % of a core with shared memory, 0.47 % without.) A user's own
    // setting is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    FontPreload fonts;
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

    fonts.wait();
    std::unique_ptr<frmStart> start = startUp(state);
    // Without a start screen another copy plays on these players: the box says so, and its
    // closing ends the program.
    const TerminationSignals termination([&start] {
        if (start)
            start->quitOnSignal();
        else
            QCoreApplication::exit(1);
    });
    return QApplication::exec();
}
