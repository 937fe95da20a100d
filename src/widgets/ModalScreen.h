#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class MessageBoxes;

// A screen shown modal over the screen that opened it: centred over that screen when first shown,
// and not closed (Exit, Escape, the window's close) while a box it put up is open, since what
// follows the box still has to run. Return presses the control with the focus and nothing else:
// no button is pressed for being the dialog's default.
class ModalScreen : public QDialog
{
    Q_OBJECT
public:
    // frame: the window's decoration; a screen without boxes of its own has no messages.
    ModalScreen(QWidget* owner, MessageBoxes& messages, Qt::WindowFlags frame = Qt::FramelessWindowHint);
    explicit ModalScreen(QWidget* owner, Qt::WindowFlags frame = Qt::FramelessWindowHint);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // A box over this screen; then runs once it is closed, if the screen is still there.
    void inform(const QString& title, const QString& text, std::function<void()> then = {});

    bool isBusy() const { return m_busy; }
    // For a wait that is not a box of inform(): the screen stays until it is over.
    void setBusy(bool busy) { m_busy = busy; }

private:
    MessageBoxes* m_messages = nullptr;
    QPointer<QWidget> m_owner;
    bool m_busy = false;
    bool m_centred = false;
};
