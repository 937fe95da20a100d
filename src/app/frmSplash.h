#pragma once

#include <QWidget>

#include <functional>

// The splash screen shown while the start screen loads.
class frmSplash : public QWidget
{
public:
    frmSplash();

    // Shows the splash and sees that it is on the screen before the start screen loads: a window
    // closed before that never shows at all. The toolkit paints a window once the window system
    // has exposed it, which a window manager may take a moment for: the splash waits for it (a
    // second at most, for every wait). A Wayland compositor, besides, places a window only once it
    // has had a picture of it: there the splash also waits for its place, which comes with the
    // keyboard, answers it with a picture and waits for the compositor's frame that shows it.
    void showPainted();

protected:
    void paintEvent(class QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Processes events until done, or the time is up.
    void waitUntil(const std::function<bool()>& done, class QTimer& giveUp);

    int m_exposedPaints = 0;
    int m_frames = 0;
};
