#include "MessageBoxes.h"

#include <QMessageBox>

namespace {

QMessageBox* openBox(QWidget* owner, const QString& title, const QString& text,
                     QMessageBox::StandardButtons buttons)
{
    // The game's texts break their lines with CR, as a message box of the old days did.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, shown, buttons, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    return box;
}

} // namespace

void WindowMessageBoxes::inform(QWidget* owner, const QString& title, const QString& text,
                                std::function<void()> closed)
{
    QMessageBox* box = openBox(owner, title, text, QMessageBox::Ok);
    QObject::connect(box, &QMessageBox::finished, box, [closed = std::move(closed)](int) {
        if (closed)
            closed();
    });
    box->open();
}

void WindowMessageBoxes::ask(QWidget* owner, const QString& title, const QString& text,
                             std::function<void(bool yes)> answered)
{
    QMessageBox* box = openBox(owner, title, text, QMessageBox::Yes | QMessageBox::No);
    QObject::connect(box, &QMessageBox::finished, box, [box, answered = std::move(answered)](int) {
        if (answered)
            answered(box->clickedButton() == box->button(QMessageBox::Yes));
    });
    box->open();
}
