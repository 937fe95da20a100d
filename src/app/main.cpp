#include "core/ProgramState.h"
#include "Startup.h"
#include "frmStart.h"

#include "system/Pacing.h"
#include "system/RandomSource.h"
#include "widgets/MessageBoxes.h"
#include "system/FontPreload.h"
#include "system/FreedMemory.h"
#include "system/Money.h"
#include "system/ScreenFont.h"
#include "system/SdlSoundOutput.h"
#include "system/SessionBus.h"
#include "system/SoundThread.h"
#include "system/TerminationSignals.h"
#include "system/Translations.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Runs `then` once, after the first paint of the widget has gone to the screen.
class AfterFirstPaint final : public QObject
{
public:
    AfterFirstPaint(QWidget& widget, std::function<void()> then)
        : QObject(&widget)
        , m_then(std::move(then))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint and its flush to the screen end first.
            QTimer::singleShot(0, this, m_then);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

}  // namespace

int main(int argc, char* argv[])
{
    // Before any thread: they set the environment and the allocator.
    SessionBus::keepFromStartingOne();
    FreedMemory::holdLess();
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
    // The desktop's language, before the first text is made; for English nothing is loaded.
    Translations::install();
    ScreenFont::installSubstitution();
    Money::chooseLocale();

    WindowMessageBoxes messages;
    // SDL and its audio are readied on the sound thread once the start screen is on the screen
    // (or the game screen opens before that): no PLAY waits for them, and the start is as quick.
    SoundThread sound([] { return std::make_unique<SdlSoundOutput>(); });
    SystemRandom random;
    TimerPacing pacing;
    ProgramState state(Seams{messages, sound, random, pacing});

    fonts.wait();
    std::unique_ptr<frmStart> start = startUp(state);
    if (start)
        new AfterFirstPaint(*start, [&sound] { sound.prepare(); });
    // Without a start screen another copy plays on these players: the box says so, and its
    // closing ends the program.
    const TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, [&start] {
        if (start)
            start->quitOnSignal();
        else
            QCoreApplication::exit(1);
    });
    return QApplication::exec();
}
