#pragma once

#include <QDialog>

// The help viewer: RTF topics from the program's folder.
class frmhelp : public QDialog
{
    Q_OBJECT
public:
    explicit frmhelp(QWidget* owner);

    // Opens a fresh viewer modal over owner, on the opening topic; it deletes itself when closed.
    static frmhelp* open(QWidget* owner);
};
