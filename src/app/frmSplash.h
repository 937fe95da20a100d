#pragma once

#include <QWidget>

// The splash screen shown while the start screen loads.
class frmSplash : public QWidget
{
public:
    frmSplash();

    // Shows the splash and sees that it is on the screen before the start screen loads. The toolkit
    // paints a splash screen as it shows it once the window system has exposed it; it is painted
    // again only where that has not happened yet.
    void showPainted();

protected:
    void paintEvent(class QPaintEvent* event) override;

private:
    bool m_painted = false;
};
