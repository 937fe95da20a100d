#include "frmSplash.h"

#include "widgets/Palette.h"
#include "widgets/Placement.h"
#include "widgets/Controls.h"
#include "system/Units.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>

frmSplash::frmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    Controls::shapeForm(this, 7476, 4692, QColor(128, 128, 255));

    auto* frame = new QWidget(this);
    frame->setGeometry(Units::rect(45, -15, 7380, 4590));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Palette::Blue);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    Controls::label(frame, QCoreApplication::translate("frmSplash", "Now Loading......................."), 270, 300,
                    6855, 255, {7.8, Qt::black, false, false, right});
    // The yellow title lies beneath the black one, a little to the right and lower: its shadow.
    Controls::label(frame, QStringLiteral("Vantaro"), 1476, 936, 0, 0, {24, Palette::Yellow});
    Controls::label(frame, QStringLiteral("Vantaro"), 1464, 912, 0, 0, {24, Qt::black});

    // Right-aligned lines whose right edge stands at 7128 twips.
    auto rightLine = [frame, right](const QString& text, int top, double points) {
        QLabel* line = Controls::label(frame, text, 0, top, 0, 0, {points, Qt::black, false, false, right});
        line->move(Units::px(7128) - line->width(), line->y());
    };
    rightLine(QCoreApplication::translate("frmSplash", "Windows 95/98/ME"), 2400, 15.6);
    rightLine(QCoreApplication::translate("frmSplash", "Version 1.1"), 2760, 12);
    Controls::label(frame, QCoreApplication::translate("frmSplash", "Keno for the Linux desktop"), 4716, 3072, 2412,
                    252, {7.8, Qt::black, false, false, right});
    Controls::label(frame, QCoreApplication::translate("frmSplash", "Good luck at the card!"), 4713, 3330, 2415, 255,
                    {7.8, Qt::black, false, false, right});

    Placement::centreOnScreen(this);
}

void frmSplash::showPainted()
{
    show();
    windowHandle()->installEventFilter(this);
    QTimer giveUp;  // its tick also ends the last wait
    giveUp.setSingleShot(true);
    giveUp.start(1000);
    waitUntil([this] { return m_exposedPaints > 0; }, giveUp);
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // The compositor places a window it maps only once it has had its first picture, and gives
    // it the keyboard with its place; it shows the window once a picture answers that, at its next
    // frame. Sway, for one, shows nothing before, and a splash closed meanwhile in the screen's
    // corner a fifth of a second after.
    waitUntil([this] { return QGuiApplication::focusWindow() == windowHandle(); }, giveUp);
    repaint();
    const int frames = m_frames;
    windowHandle()->requestUpdate();
    waitUntil([this, frames] { return m_frames > frames; }, giveUp);
}

void frmSplash::waitUntil(const std::function<bool()>& done, QTimer& giveUp)
{
    while (!done() && giveUp.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void frmSplash::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // A picture painted before the window system shows the window is never seen.
    if (windowHandle() && windowHandle()->isExposed())
        ++m_exposedPaints;
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    // The window's update requests: under Wayland each comes at the compositor's next frame.
    if (watched == windowHandle() && event->type() == QEvent::UpdateRequest)
        ++m_frames;
    return QWidget::eventFilter(watched, event);
}
