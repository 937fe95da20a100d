#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Placement {

namespace {

void centreAt(QWidget* window, const QPoint& centre)
{
    QRect client(QPoint(), window->size());
    client.moveCenter(centre);
    window->setGeometry(client);  // the client area, whatever frame the window system adds
}

}  // namespace

void centreOver(QWidget* window, const QWidget* owner)
{
    if (!owner) {
        centreOnScreen(window);
        return;
    }
    centreAt(window, owner->window()->geometry().center());
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen)
        centreAt(window, screen->availableGeometry().center());
}

}  // namespace Placement
