#include "FakeMessageBoxes.h"

MessageBoxes::Box FakeMessageBoxes::inform(QWidget* owner, const QString& title, const QString& text,
                                           std::function<void()> closed)
{
    shown.append({title, text, false, false, owner});
    const Box box = Box(shown.size());
    auto close = [closed = std::move(closed)](bool) {
        if (closed)
            closed();
    };
    if (holdOpen)
        m_open.append({box, close});
    else
        close(true);
    return box;
}

void FakeMessageBoxes::ask(QWidget*, const QString& title, const QString& text, std::function<void(bool yes)> answered)
{
    shown.append({title, text, true});
    if (holdOpen)
        m_open.append({0, std::move(answered)});
    else if (answered)
        answered(answerYes);
}

void FakeMessageBoxes::withdraw(Box box)
{
    if (box == 0 || box > Box(shown.size()))
        return;
    shown[qsizetype(box) - 1].withdrawn = true;
    for (qsizetype i = 0; i < m_open.size(); ++i) {
        if (m_open[i].box == box) {
            auto close = m_open.takeAt(i).close;
            if (close)
                close(true);
            return;
        }
    }
}

void FakeMessageBoxes::closeLast(bool yes)
{
    if (m_open.isEmpty())
        return;
    auto close = m_open.takeLast().close;
    if (close)
        close(yes);
}
