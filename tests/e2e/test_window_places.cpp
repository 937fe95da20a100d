// Where the window system puts the game's windows, asked of the window system itself: run under
// X11 with a window manager (tests/e2e/x11_session.sh) and under a Wayland compositor
// (tests/e2e/wayland_session.sh); skipped on the offscreen platform, which has neither.
//
// - The splash is on the screen before the start screen comes: under Wayland, where a window is
//   shown only once the compositor has answered it, too.
// - The teller stays above the start screen, and keeps the keyboard, after a click on the start
//   screen behind it.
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

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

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
        state->CurrentPlayer = QStringLiteral("Ann");
        start->showPlayerName(state->CurrentPlayer);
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
