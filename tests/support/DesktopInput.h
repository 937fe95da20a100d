#pragma once

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <Qt>

#include <functional>
#include <memory>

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

// Wayland: the screen as the compositor shows it, frame after frame, read through its VNC server
// on a thread of its own, so that no frame waits for the program (which may be busy meanwhile, as
// it is while the start screen loads). The compositor's list of windows says where it means a
// window to be; the frames show where the player sees it. Each frame is handed to look, on that
// thread: first the whole screen, then each time the compositor has shown something new.
class CompositorFrames
{
public:
    explicit CompositorFrames(std::function<void(const QImage&)> look);
    ~CompositorFrames();
    CompositorFrames(const CompositorFrames&) = delete;
    CompositorFrames& operator=(const CompositorFrames&) = delete;

    // The frames looked at so far.
    int frames() const;
    // Waits, handling none of the program's events (so that it stays as busy as it was), until
    // done (true), the VNC server has gone or the time is up. done is asked on this thread.
    bool waitFor(const std::function<bool()>& done, int milliseconds) const;

private:
    class Reader;
    std::unique_ptr<Reader> m_reader;
};

}  // namespace DesktopInput
