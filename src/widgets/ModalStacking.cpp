#include "ModalStacking.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ModalStacking {

namespace {

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool takesNoFocus(const QWindow* window) { return window && window->flags().testFlag(Qt::WindowDoesNotAcceptFocus); }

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
        // Every event goes on as it came.
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow())
            return false;
        const bool blocked = event->type() == QEvent::WindowBlocked;
        if ((blocked || event->type() == QEvent::WindowUnblocked) && widget->windowHandle())
            widget->windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, blocked);
        // The modal windows in the order they came up, which is the order they block one another.
        if (event->type() == QEvent::Show && !event->spontaneous() && widget->isModal()) {
            m_modals.removeAll(widget);
            m_modals.append(widget);
        }
        return false;
    }

private:
    void focusMoved(QWindow* focus)
    {
        if (!takesNoFocus(focus)) {
            m_shownAfresh.clear();
            return;
        }
        // A screen shown afresh beneath a box is focused by the compositor on its way up.
        for (const QPointer<QWidget>& shown : std::as_const(m_shownAfresh)) {
            if (shown && shown->windowHandle() == focus)
                return;
        }
        // Once the window system is done with the focus it has just given.
        QTimer::singleShot(0, this, [this] {
            if (!takesNoFocus(QGuiApplication::focusWindow()))
                return;
            const QList<QWidget*> modals = openModals();
            if (modals.isEmpty())
                return;
            if (onWayland()) {
                std::for_each(modals.crbegin(), modals.crend(), [](QWidget* modal) { modal->hide(); });
                m_shownAfresh.clear();
                for (QWidget* modal : modals) {
                    modal->show();
                    if (modal != modals.last())
                        m_shownAfresh.append(modal);
                }
            } else {
                for (QWidget* modal : modals)
                    modal->raise();
                modals.last()->activateWindow();
            }
        });
    }

    // The modal windows up now, the lowest first.
    QList<QWidget*> openModals()
    {
        QList<QWidget*> open;
        for (const QPointer<QWidget>& modal : std::as_const(m_modals)) {
            if (modal && modal->isVisible() && modal->isModal())
                open.append(modal);
        }
        return open;
    }

    QList<QPointer<QWidget>> m_modals;
    QList<QPointer<QWidget>> m_shownAfresh;
};

}  // namespace

void keepModalsOnTop()
{
    static QPointer<Watcher> watcher;
    if (!watcher)
        watcher = new Watcher;
}

}  // namespace ModalStacking
