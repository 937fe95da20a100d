#include "RecallLayout.h"

#include "system/Units.h"

#include <QPushButton>
#include <QWidget>

namespace RecallLayout {

void placePage(QWidget* page) { page->setGeometry(Units::rect(0, PageTop, Width, PageHeight)); }

QPushButton* choiceButton(QWidget* parent, const QString& caption, int left, int top, int width)
{
    QPushButton* choice = Controls::button(parent, caption, left, top, width, ButtonHeight, 9, true);
    choice->setCheckable(true);
    // Added after the button's own style, which stays in force while it is out.
    choice->setStyleSheet(choice->styleSheet()
                          + QStringLiteral("QPushButton:checked { background-color: #ffd700; border-style: inset; }"));
    return choice;
}

void choose(const std::array<QPushButton*, 3>& choices, std::size_t chosen)
{
    // setChecked does not emit clicked, so setting the buttons here cannot start the click
    // handlers that lead to this call.
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i]->setChecked(i == chosen);
}

}  // namespace RecallLayout
