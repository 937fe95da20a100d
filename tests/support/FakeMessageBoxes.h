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
    };

    void inform(QWidget*, const QString& title, const QString& text,
                std::function<void()> closed) override;
    void ask(QWidget*, const QString& title, const QString& text,
             std::function<void(bool yes)> answered) override;

    // Closes the box held open last with that answer.
    void closeLast(bool yes = true);

    QList<Shown> shown;
    bool answerYes = true;
    bool holdOpen = false;

private:
    QList<std::function<void(bool)>> m_open;
};
