#include "FakeMessageBoxes.h"

void FakeMessageBoxes::inform(QWidget*, const QString& title, const QString& text,
                              std::function<void()> closed)
{
    shown.append({title, text, false});
    auto close = [closed = std::move(closed)](bool) {
        if (closed)
            closed();
    };
    if (holdOpen)
        m_open.append(close);
    else
        close(true);
}

void FakeMessageBoxes::ask(QWidget*, const QString& title, const QString& text,
                           std::function<void(bool yes)> answered)
{
    shown.append({title, text, true});
    if (holdOpen)
        m_open.append(std::move(answered));
    else if (answered)
        answered(answerYes);
}

void FakeMessageBoxes::closeLast(bool yes)
{
    if (m_open.isEmpty())
        return;
    auto close = m_open.takeLast();
    if (close)
        close(yes);
}
