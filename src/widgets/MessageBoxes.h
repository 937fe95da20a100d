#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

// The message boxes of the game. They open without a nested event loop; what follows a box runs in
// its continuation once the user has closed it. Tests install their own answers.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Names a box for as long as it is open.
    using Box = quint64;

    // An OK box.
    virtual Box inform(QWidget* owner, const QString& title, const QString& text,
                       std::function<void()> closed = {}) = 0;
    // A Yes/No box. Its questions throw something away on Yes: No is what Return and Escape
    // answer.
    virtual void ask(QWidget* owner, const QString& title, const QString& text,
                     std::function<void(bool yes)> answered) = 0;
    // Closes an OK box whose news no longer holds, as OK would; nothing when it is closed already.
    virtual void withdraw(Box box) = 0;
};

// The real boxes, modal over their owner's window, each at least as wide as its title needs.
class WindowMessageBoxes final : public MessageBoxes
{
public:
    Box inform(QWidget* owner, const QString& title, const QString& text, std::function<void()> closed) override;
    void ask(QWidget* owner, const QString& title, const QString& text,
             std::function<void(bool yes)> answered) override;
    void withdraw(Box box) override;

private:
    QHash<Box, QPointer<QMessageBox>> m_open;
    Box m_last = 0;
};
