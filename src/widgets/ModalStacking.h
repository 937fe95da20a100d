#pragma once

// A screen that a modal screen blocks never takes the keyboard from it, nor stays above it; nor
// does it stay above a modal screen that a box blocks in turn, under that box.
//
// Under X11 the toolkit itself asks for the focus of a window that is clicked, blocked or not, and
// the window manager grants it: the keyboard then sits on a screen that takes no input. A blocked
// screen is therefore marked as one that accepts no focus for as long as it is blocked, and the
// window manager hands a click on it to its modal screen.
//
// Under Wayland the compositor decides: some (sway among them) raise and focus a clicked owner
// over its modal screens, and grant a client's request for the focus of another of its windows
// only as a hint, or not at all. When a blocked screen gets the focus, every modal window is shown
// afresh, the lowest first, which every compositor puts on top, each over the one before, and
// focuses.
namespace ModalStacking {

// Watches the program's windows from now on; once is enough.
void keepModalsOnTop();

}  // namespace ModalStacking
