#pragma once

#include <QWidget>

// The splash screen shown while the start screen loads.
class frmSplash : public QWidget
{
public:
    frmSplash();

    // Shows the splash and sees that it is on the screen before the start screen loads: a window
    // closed before that never shows at all. The toolkit paints a window once the window system
    // has exposed it, which a window manager may take a moment for: the splash waits for it (a
    // second at most). A Wayland compositor, besides, shows a picture only at its next frame: there
    // the splash also waits until the compositor lets it paint again, which it does once it has
    // shown the first.
    void showPainted();

protected:
    void paintEvent(class QPaintEvent* event) override;

private:
    // Processes events until the splash has been painted that often, or the time is up.
    void waitForPaints(int paints, class QTimer& giveUp);

    int m_paints = 0;
};
