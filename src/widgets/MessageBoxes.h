#pragma once

#include <QString>

#include <functional>

class QWidget;

// The message boxes of the game. They open without a nested event loop; what follows a box runs in
// its continuation once the user has closed it. Tests install their own answers.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // An OK box.
    virtual void inform(QWidget* owner, const QString& title, const QString& text,
                        std::function<void()> closed = {}) = 0;
    // A Yes/No box.
    virtual void ask(QWidget* owner, const QString& title, const QString& text,
                     std::function<void(bool yes)> answered) = 0;
};

// The real boxes, modal over their owner's window.
class WindowMessageBoxes final : public MessageBoxes
{
public:
    void inform(QWidget* owner, const QString& title, const QString& text,
                std::function<void()> closed) override;
    void ask(QWidget* owner, const QString& title, const QString& text,
             std::function<void(bool yes)> answered) override;
};
