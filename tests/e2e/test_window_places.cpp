// Where the window system puts the game's windows, asked of the window system itself: run under
// X11 with a window manager (tests/e2e/x11_session.sh) and under a Wayland compositor
// (tests/e2e/wayland_session.sh); skipped on the offscreen platform, which has neither.
//
// - The splash is on the screen before the start screen comes: under Wayland, where a window is
//   shown only once the compositor has answered it, too; and in the middle of the screen.
// - The teller stays above the start screen, and keeps the keyboard, after a click on the start
//   screen behind it; so do a box over the player screen or the teller and the screen beneath it.
// - The loan message opens centred over the teller (under X11; a Wayland compositor places windows
//   itself). The race it once lost came at the first loan after start: the test is run as fresh
//   processes, again and again.

#include "ScreenControls.h"
#include "DesktopInput.h"
#include "support/TestSeams.h"

#include "app/Startup.h"
#include "app/frmSplash.h"
#include "app/frmStart.h"
#include "bank/frmCashMachine.h"
#include "players/frmPlayer.h"
#include "widgets/Palette.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

// The place of a window's client area on the X screen, as xwininfo reads it from the X server.
std::optional<QRect> onX11Screen(const QWidget& window)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window.winId())});
    if (!xwininfo.waitForFinished(5000) || xwininfo.exitCode() != 0)
        return std::nullopt;
    const QString info = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    auto field = [&info](const char* name) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return line.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

// The X window with the keyboard focus.
QString x11Focus()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    xdotool.waitForFinished(5000);
    return QString::fromLatin1(xdotool.readAllStandardOutput()).trimmed();
}

// The windows the X window manager keeps, from the bottom up.
QStringList x11Stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(5000);
    const QString list = QString::fromLatin1(xprop.readAllStandardOutput()).section(QLatin1Char('#'), 1);
    QStringList ids;
    for (const QString& id : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << QString::number(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

// A window's title as the compositor has it: the program's name where it has none of its own.
QString titleOf(const QWidget& window)
{
    return window.windowTitle().isEmpty() ? QCoreApplication::applicationName() : window.windowTitle();
}

// The compositor's windows of this process, bottom to top, by their titles.
QStringList compositorTitles()
{
    QStringList titles;
    for (const QJsonObject& window : DesktopInput::compositorWindows())
        titles << window.value(QStringLiteral("name")).toString();
    return titles;
}

// The smallest rectangle that holds every pixel of that colour; empty where there is none.
QRect placeOf(const QImage& picture, QRgb colour)
{
    int left = picture.width();
    int right = -1;
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if ((line[x] | 0xff000000) == colour) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Under X11: where the splash is on the screen each time it is painted.
class SplashPlaces final : public QObject
{
public:
    SplashPlaces() { qApp->installEventFilter(this); }
    ~SplashPlaces() override { qApp->removeEventFilter(this); }
    QList<QRect> places;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (auto* splash = dynamic_cast<frmSplash*>(watched)) {
                if (const std::optional<QRect> place = onX11Screen(*splash))
                    places << *place;
            }
        }
        return false;
    }
};

// Counts the splash's paints.
class SplashPaints final : public QObject
{
public:
    SplashPaints() { qApp->installEventFilter(this); }
    ~SplashPaints() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && dynamic_cast<frmSplash*>(watched))
            ++paints;
        return false;
    }
};

}  // namespace

class TestWindowPlaces : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestProgram> program;
    std::unique_ptr<WindowMessageBoxes> boxes;
    std::unique_ptr<ProgramState> state;
    std::unique_ptr<frmStart> start;

    // A window has the keyboard. (Wayland gives a client no activation, only the focus.)
    static bool focused(QWidget* window)
    {
        return window
               && QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); }, 10000);
    }

    // The start screen with a player chosen, and the teller open over it and active.
    QPointer<frmCashMachine> openTeller()
    {
        start = startUp(*state);
        if (!focused(start.get()))
            return nullptr;
        state->session().setPlayer(QStringLiteral("Ann"));
        start->showPlayerName(state->session().player());
        control<QPushButton>(*start, "cmdCash")->setEnabled(true);
        QPointer<frmCashMachine> teller = start->openTeller();
        if (!focused(teller))
            return nullptr;
        // The compositor lists the teller once it has shown it.
        if (DesktopInput::onWayland()
            && !QTest::qWaitFor([] { return DesktopInput::compositorWindows().size() == 2; }, 10000))
            return nullptr;
        return teller;
    }

private slots:
    void init()
    {
        if (!DesktopInput::onX11() && !DesktopInput::onWayland())
            QSKIP("needs a window system: run under tests/e2e/x11_session.sh or wayland_session.sh");
        program = std::make_unique<TestProgram>();
        boxes = std::make_unique<WindowMessageBoxes>();
        state = std::make_unique<ProgramState>(Seams{*boxes, program->sound, program->random, program->pacing});
    }
    void cleanup()
    {
        start.reset();
        state.reset();
        boxes.reset();
        program.reset();
    }

    // Painted before the start screen loads; under Wayland painted a second time, which the
    // compositor allows only once it has shown the first picture.
    void theSplashShowsBeforeTheStartScreen()
    {
        SplashPaints splash;
        start = startUp(*state);
        QVERIFY(splash.paints >= (DesktopInput::onWayland() ? 2 : 1));
    }

    // In the middle of the screen, in every frame that shows it until the start screen is up:
    // under Wayland as the compositor's own frames show it, since its list of windows says where
    // it means a window to be, not where it shows it. (Sway showed a splash that closed before it
    // had its place in the screen's corner, after the start screen had come.) The start screen
    // loads too soon here for a frame of the splash: held up, as on a slow machine, it shows.
    void theSplashShowsInTheMiddleOfTheScreen_data()
    {
        QTest::addColumn<bool>("heldUp");
        QTest::newRow("while the start screen loads") << false;
        QTest::newRow("held up once painted") << true;
    }
    void theSplashShowsInTheMiddleOfTheScreen()
    {
        QFETCH(bool, heldUp);
        frmSplash measure;
        const QSize size = (QSizeF(measure.size()) * measure.devicePixelRatio()).toSize();
        QRect screen;
        QList<QRect> shown;  // the splash's place in each frame that shows it
        if (DesktopInput::onX11()) {
            SplashPlaces places;
            if (heldUp)
                frmSplash().showPainted();
            else
                start = startUp(*state);
            screen = QGuiApplication::primaryScreen()->geometry();
            shown = places.places;
            QVERIFY(!shown.isEmpty());
        } else {
            QMutex frames;
            bool startShown = false;
            DesktopInput::CompositorFrames watch([&](const QImage& picture) {
                const QRect splash = placeOf(picture, qRgb(128, 128, 255));  // its edge
                const bool startScreen = !placeOf(picture, Palette::Grey.rgb()).isEmpty();
                const QMutexLocker locked(&frames);
                screen = picture.rect();
                if ((heldUp || !startShown) && !splash.isEmpty())
                    shown << splash;
                startShown = startShown || startScreen;
            });
            QVERIFY(watch.waitFor([&watch] { return watch.frames() > 0; }, 10000));
            if (heldUp) {
                frmSplash splash;
                splash.showPainted();
                // The program answers the compositor nothing meanwhile.
                QVERIFY(watch.waitFor(
                    [&] {
                        const QMutexLocker locked(&frames);
                        return !shown.isEmpty();
                    },
                    10000));
            } else {
                start = startUp(*state);
                QTRY_VERIFY_WITH_TIMEOUT(
                    [&] {
                        const QMutexLocker locked(&frames);
                        return startShown;
                    }(),
                    10000);
            }
        }
        for (const QRect& place : std::as_const(shown)) {
            const QPoint off = place.center() - screen.center();
            QVERIFY2(place.size() == size && qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
                     qPrintable(QStringLiteral("the splash showed at %1, %2, %3 x %4, on a screen of %5 x %6")
                                    .arg(place.x())
                                    .arg(place.y())
                                    .arg(place.width())
                                    .arg(place.height())
                                    .arg(screen.width())
                                    .arg(screen.height())));
        }
    }

    void aModalScreenStaysAboveItsOwner()
    {
        QPointer<frmCashMachine> teller = openTeller();
        QVERIFY(teller);
        QPoint onOwner = start->mapToGlobal(QPoint(20, start->height() / 2));
        if (DesktopInput::onWayland()) {
            // Wayland tells a client nothing of where its windows are: the compositor does.
            const QList<QJsonObject> windows = DesktopInput::compositorWindows();
            QCOMPARE(windows.size(), 2);
            const QRect owner = DesktopInput::rectOf(windows.first());
            onOwner = QPoint(owner.left() + 20, owner.center().y());
            QVERIFY(!DesktopInput::rectOf(windows.last()).contains(onOwner));
        }
        QVERIFY(DesktopInput::click(onOwner));

        // The teller is on top and has the keyboard: the game does not look frozen.
        if (DesktopInput::onWayland()) {
            QTRY_VERIFY_WITH_TIMEOUT(
                [] {
                    const QList<QJsonObject> windows = DesktopInput::compositorWindows();
                    return windows.size() == 2
                           && windows.last().value(QStringLiteral("name")) != QStringLiteral(" Vantaro by Quorvan")
                           && windows.last().value(QStringLiteral("focused")).toBool();
                }(),
                10000);
        } else {
            QTRY_COMPARE(x11Focus(), QString::number(teller->winId()));
            const QStringList stacking = x11Stacking();
            QVERIFY(stacking.indexOf(QString::number(teller->winId()))
                    > stacking.indexOf(QString::number(start->winId())));
        }
        QTRY_COMPARE(QApplication::activeWindow(), teller.data());
        QVERIFY(DesktopInput::press(Qt::Key_Escape));
        QTRY_VERIFY(!teller || !teller->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), start.get());
    }

    // A box over a waiting screen, and that screen, both stay above the start screen, and the box
    // keeps the keyboard, whatever is clicked on the start screen.
    void aBoxOverAModalScreenStaysAboveTheStartScreen_data()
    {
        QTest::addColumn<bool>("teller");
        QTest::newRow("New Player Added to List over the player screen") << false;
        QTest::newRow("the loan's box over the teller") << true;
    }
    void aBoxOverAModalScreenStaysAboveTheStartScreen()
    {
        QFETCH(bool, teller);
        QPointer<QWidget> screen;
        if (teller) {
            screen = openTeller();
            QVERIFY(screen);
            control<QPushButton>(*screen, "cmdone")->click();  // "Get Some Cash"
            control<QPushButton>(*screen, "cmdone")->click();  // $20
        } else {
            start = startUp(*state);
            QVERIFY(focused(start.get()));
            screen = start->openPlayerScreen();
            QVERIFY(focused(screen));
            control<QPushButton>(*screen, "cmdCreatePlayer")->click();
            control<QLineEdit>(*screen, "txtNewPlayer")->setText(QStringLiteral("Ann"));
            control<QPushButton>(*screen, "cmdCreatePlayer")->click();
        }
        QPointer<QMessageBox> box = screen->findChild<QMessageBox*>();
        QVERIFY(box);
        QVERIFY(focused(box));

        // Where the start screen shows beside the two: the compositor lists them once it shows them.
        QPoint onStart = start->mapToGlobal(QPoint(20, start->height() / 2));
        if (DesktopInput::onWayland()) {
            QTRY_COMPARE_WITH_TIMEOUT(DesktopInput::compositorWindows().size(), 3, 10000);
            const QList<QJsonObject> windows = DesktopInput::compositorWindows();
            const QRect owner = DesktopInput::rectOf(windows.first());
            onStart = QPoint(owner.left() + 20, owner.center().y());
            for (const QJsonObject& window : windows.mid(1))
                QVERIFY(!DesktopInput::rectOf(window).contains(onStart));
        }
        // The compositor gives the start screen the keyboard at the click, and the game takes it
        // back: seen so, the click has come.
        bool startFocused = false;
        const QMetaObject::Connection focusWatch = connect(
            qApp, &QGuiApplication::focusWindowChanged, this,
            [this, &startFocused](QWindow* focus) { startFocused |= focus == start->windowHandle(); });
        QVERIFY(DesktopInput::click(onStart));
        if (DesktopInput::onWayland())
            QTRY_VERIFY_WITH_TIMEOUT(startFocused, 10000);
        disconnect(focusWatch);

        // From the top down: the box, the screen beneath it, the start screen; the box has the keyboard.
        if (DesktopInput::onWayland()) {
            const QStringList order{titleOf(*start), titleOf(*screen), titleOf(*box)};
            QTRY_COMPARE_WITH_TIMEOUT(compositorTitles(), order, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(
                [] {
                    const QList<QJsonObject> windows = DesktopInput::compositorWindows();
                    return !windows.isEmpty() && windows.last().value(QStringLiteral("focused")).toBool();
                }(),
                10000);
        } else {
            QTRY_COMPARE(x11Focus(), QString::number(box->winId()));
            const QStringList stacking = x11Stacking();
            QVERIFY(stacking.indexOf(QString::number(box->winId()))
                    > stacking.indexOf(QString::number(screen->winId())));
            QVERIFY(stacking.indexOf(QString::number(screen->winId()))
                    > stacking.indexOf(QString::number(start->winId())));
        }
        QTRY_COMPARE(QApplication::activeWindow(), box.data());

        // The box answered, the screen beneath it has the keyboard again and is still above.
        QVERIFY(DesktopInput::press(Qt::Key_Return));
        QTRY_VERIFY(!box || !box->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), screen.data());
        if (DesktopInput::onWayland())
            QTRY_COMPARE_WITH_TIMEOUT(compositorTitles(), (QStringList{titleOf(*start), titleOf(*screen)}), 10000);
    }

    void theLoanMessageOpensOverTheTeller()
    {
        if (!DesktopInput::onX11())
            QSKIP("under Wayland the compositor places every window");
        QPointer<frmCashMachine> teller = openTeller();
        QVERIFY(teller);
        control<QPushButton>(*teller, "cmdone")->click();  // "Get Some Cash"
        control<QPushButton>(*teller, "cmdone")->click();  // $20
        QPointer<QMessageBox> box = teller->findChild<QMessageBox*>();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        const std::optional<QRect> boxPlace = onX11Screen(*box);
        const std::optional<QRect> tellerPlace = onX11Screen(*teller);
        QVERIFY(boxPlace && tellerPlace);
        const QPoint off = boxPlace->center() - tellerPlace->center();
        QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
                 qPrintable(
                     QStringLiteral("the box opened %1, %2 pixels off the teller's centre").arg(off.x()).arg(off.y())));
        box->done(0);
    }
};

QTEST_MAIN(TestWindowPlaces)
#include "test_window_places.moc"
