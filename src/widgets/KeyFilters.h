#pragma once

class QLineEdit;
class QWidget;

// Key filters of the text boxes.
namespace KeyFilters {

// Enter moves the focus to target and is not typed; other keys pass.
void enterToNext(QLineEdit* box, QWidget* target);

// Digits and Backspace pass; Enter moves the focus to target; any other typed key beeps and is
// swallowed. Pasted or dropped text is taken only when it is all digits.
void digitsOnly(QLineEdit* box, QWidget* target);

}  // namespace KeyFilters
