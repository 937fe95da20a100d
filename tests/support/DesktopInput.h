#pragma once

#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <Qt>

// Keys and clicks as a player gives them. Under X11 they go through the X server (xdotool), so
// the window manager and the toolkit decide where they land, as on a desktop; under Wayland the
// compositor's remote input (a VNC server) carries them. On the offscreen platform of the other
// tests they go straight to the widget with the keyboard focus.
namespace DesktopInput {

bool onX11();
bool onWayland();

// Presses and lets go of key; returns once the program has had the release (or false after a
// few seconds without it).
bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types text into the control with the focus, a key for each character.
bool type(const QString& text);

// A click of the left button at a place of the screen (X11 and Wayland).
bool click(const QPoint& onScreen);

// Wayland: the compositor's windows of this process as sway lists them, bottom to top, each with
// its "name", "rect" and "focused"; empty where sway cannot be asked.
QList<QJsonObject> compositorWindows();
QRect rectOf(const QJsonObject& window);

}  // namespace DesktopInput
