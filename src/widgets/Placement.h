#pragma once

class QWidget;

// Where a screen opens: centred over the screen that opened it, or on the display.
namespace Placement {

// Centres window's client area over owner's; on the display when owner is null.
void centreOver(QWidget* window, const QWidget* owner);

void centreOnScreen(QWidget* window);

}  // namespace Placement
