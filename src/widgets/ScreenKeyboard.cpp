#include "ScreenKeyboard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ScreenKeyboard {

namespace {

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// A window that takes the keyboard: a screen or a box, not a splash, tooltip or menu.
bool takesKeyboard(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return window->isWindow() && window->isVisible() && type != Qt::SplashScreen && type != Qt::ToolTip
           && type != Qt::Popup && !window->testAttribute(Qt::WA_ShowWithoutActivating)
           && !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

class Watcher final : public QObject
{
public:
    Watcher()
        : QObject(qApp)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a screen's showing and going are looked at; every event goes on as it came.
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow())
                event->type() == QEvent::Show ? shown(widget) : gone(widget);
        }
        return false;
    }

private:
    void shown(QWidget* window)
    {
        // Once the toolkit has settled which screens the new one blocks.
        QTimer::singleShot(0, window, [guard = QPointer<QWidget>(window)] {
            if (guard)
                activate(guard);
        });
    }

    void gone(QWidget* window)
    {
        // The screen that had the keyboard, or had asked for it and goes before it came.
        if (!window->isActiveWindow() && !(window == s_asked && !QApplication::activeWindow()))
            return;
        // The screen that waits on top now, or else the one the closed screen belongs to.
        QPointer<QWidget> next = QApplication::activeModalWidget();
        if (!next && window->parentWidget())
            next = window->parentWidget()->window();
        QTimer::singleShot(0, qApp, [next] {
            if (next)
                activate(next);
        });
    }

    static void activate(QWidget* window)
    {
        // A screen that a waiting screen blocks leaves the keyboard to that one.
        QWidget* modal = QApplication::activeModalWidget();
        if (!takesKeyboard(window) || window->isActiveWindow() || (modal && modal != window))
            return;
        s_asked = window;
        window->activateWindow();
    }

    static inline QPointer<QWidget> s_asked;  // the screen that asked for the keyboard last
};

}  // namespace

void followShownScreens()
{
    static QPointer<Watcher> watcher;
    if (!watcher && onX11())
        watcher = new Watcher;
}

}  // namespace ScreenKeyboard
