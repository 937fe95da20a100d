#include "HiddenScreens.h"

#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace HiddenScreens {

namespace {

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
        // A hide the window system reports (a minimised window) is no hide by the program.
        if (event->type() == QEvent::Hide && !event->spontaneous() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            // The toolkit sizes the picture to the window again before it paints it next. No
            // pixels, but a valid size: the X11 picture made for an invalid one (-1 x -1) reserves
            // 16 GiB of address space.
            if (widget->isWindow() && widget->isHidden())
                if (QBackingStore* store = widget->backingStore(); store && !store->size().isEmpty())
                    store->resize(QSize(0, 0));
        }
        return false;
    }
};

}  // namespace

void letGoOfTheirPictures()
{
    static QPointer<Watcher> watcher;
    if (!watcher)
        watcher = new Watcher;
}

}  // namespace HiddenScreens
