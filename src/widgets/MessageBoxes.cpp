#include "MessageBoxes.h"

#include "Placement.h"

#include <QMessageBox>
#include <QPointer>

namespace {

// A box opens centred over its owner every time. The toolkit's own placement reads where the
// owner is from the window system, which under X11 may not know it yet at the first box after
// start; the box then opened in the screen's corner. Placed here, as it is about to be shown with
// its final size, it needs nothing of the window system.
class CentredBox final : public QMessageBox
{
public:
    CentredBox(const QString& title, const QString& text, StandardButtons buttons, QWidget* owner)
        : QMessageBox(NoIcon, title, text, buttons, owner)
        , m_owner(owner)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box for its text
        Placement::centreOver(this, m_owner);
    }

private:
    QPointer<QWidget> m_owner;
};

QMessageBox* openBox(QWidget* owner, const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    // The game's texts break their lines with CR, as a message box of the old days did.
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto* box = new CentredBox(title, shown, buttons, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    return box;
}

}  // namespace

MessageBoxes::Box WindowMessageBoxes::inform(QWidget* owner, const QString& title, const QString& text,
                                             std::function<void()> closed)
{
    QMessageBox* box = openBox(owner, title, text, QMessageBox::Ok);
    const Box named = ++m_last;
    m_open.insert(named, box);
    QObject::connect(box, &QMessageBox::finished, box, [this, named, closed = std::move(closed)](int) {
        m_open.remove(named);
        if (closed)
            closed();
    });
    box->open();
    return named;
}

void WindowMessageBoxes::ask(QWidget* owner, const QString& title, const QString& text,
                             std::function<void(bool yes)> answered)
{
    QMessageBox* box = openBox(owner, title, text, QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    QObject::connect(box, &QMessageBox::finished, box, [box, answered = std::move(answered)](int) {
        if (answered)
            answered(box->clickedButton() == box->button(QMessageBox::Yes));
    });
    box->open();
}

void WindowMessageBoxes::withdraw(Box box)
{
    if (QMessageBox* open = m_open.value(box))
        open->done(QMessageBox::Ok);
}
