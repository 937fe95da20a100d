#include "ModalStacking.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ModalStacking {

namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

class Watcher final : public QObject
{
public:
    Watcher()
        : QObject(qApp)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &Watcher::focusMoved);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the blocking of a screen is looked at; every event goes on as it came.
        const bool blocked = event->type() == QEvent::WindowBlocked;
        if ((blocked || event->type() == QEvent::WindowUnblocked) && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->windowHandle())
                widget->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, blocked);
        }
        return false;
    }

private:
    void focusMoved(QWindow* focus)
    {
        if (!focus || !focus->flags().testFlag(Qt::WindowDoesNotAcceptFocus))
            return;
        // Once the window system is done with the focus it has just given.
        QTimer::singleShot(0, this, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (onWayland()) {
                modal->hide();
                modal->show();
            } else {
                modal->raise();
                modal->activateWindow();
            }
        });
    }
};

}  // namespace

void keepModalsOnTop()
{
    static QPointer<Watcher> watcher;
    if (!watcher)
        watcher = new Watcher;
}

}  // namespace ModalStacking
