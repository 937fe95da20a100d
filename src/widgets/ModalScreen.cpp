#include "ModalScreen.h"

#include "MessageBoxes.h"
#include "Placement.h"

#include <QKeyEvent>

ModalScreen::ModalScreen(QWidget* owner, MessageBoxes& messages, Qt::WindowFlags frame)
    : QDialog(owner, Qt::Dialog | frame)
    , m_messages(&messages)
    , m_owner(owner)
{
}

ModalScreen::ModalScreen(QWidget* owner, Qt::WindowFlags frame)
    : QDialog(owner, Qt::Dialog | frame)
    , m_owner(owner)
{
}

void ModalScreen::reject()
{
    if (m_busy)
        return;
    QDialog::reject();
}

void ModalScreen::showEvent(QShowEvent* event)
{
    if (!m_centred && m_owner) {
        m_centred = true;
        Placement::centreOver(this, m_owner);
    }
    QDialog::showEvent(event);
}

void ModalScreen::keyPressEvent(QKeyEvent* event)
{
    // A focused button or picture takes Return itself; one that reaches the screen was pressed
    // on a control that has no use for it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void ModalScreen::inform(const QString& title, const QString& text, std::function<void()> then)
{
    Q_ASSERT(m_messages);
    m_busy = true;
    m_messages->inform(this, title, text, [guard = QPointer<ModalScreen>(this), then = std::move(then)] {
        if (!guard)
            return;
        guard->m_busy = false;
        if (then)
            then();
    });
}
