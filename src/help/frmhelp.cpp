#include "frmhelp.h"

frmhelp::frmhelp(QWidget* owner)
    : QDialog(owner)
{
}

frmhelp* frmhelp::open(QWidget* owner)
{
    auto* viewer = new frmhelp(owner);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->QDialog::open();
    return viewer;
}
