#pragma once

#include "widgets/MessageBoxes.h"

#include <QList>
#include <QString>

#include <functional>

// Message boxes that a test reads and answers. By default a box is closed at once (Yes for a
// question); a test that wants to answer later sets holdOpen and calls closeLast().
class FakeMessageBoxes final : public MessageBoxes
{
public:
    struct Shown
    {
        QString title;
        QString text;
        bool question = false;
        bool withdrawn = false;          // closed by the game, not by the user
        const QWidget* owner = nullptr;  // the screen it was shown over
    };

    Box inform(QWidget*, const QString& title, const QString& text, std::function<void()> closed) override;
    void ask(QWidget*, const QString& title, const QString& text, std::function<void(bool yes)> answered) override;
    // Marks the box withdrawn; one held open is closed as OK would.
    void withdraw(Box box) override;

    // Closes the box held open last with that answer.
    void closeLast(bool yes = true);

    QList<Shown> shown;
    bool answerYes = true;
    bool holdOpen = false;

private:
    struct Open
    {
        Box box;  // 0 for a question
        std::function<void(bool)> close;
    };
    QList<Open> m_open;
};
