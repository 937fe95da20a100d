#pragma once

#include <QWidget>

// The splash screen shown while the start screen loads.
class frmSplash : public QWidget
{
public:
    frmSplash();
};
