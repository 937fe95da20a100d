#pragma once

// A screen that a modal screen blocks never takes the keyboard from it, nor stays above it.
//
// Under X11 the toolkit itself asks for the focus of a window that is clicked, blocked or not, and
// the window manager grants it: the keyboard then sits on a screen that takes no input. A blocked
// screen is therefore marked as one that accepts no focus for as long as it is blocked, and the
// window manager hands a click on it to its modal screen.
//
// Under Wayland the compositor decides: some (sway among them) raise and focus a clicked owner
// over its modal screen, and grant a client's request for the focus of another of its windows
// only as a hint, or not at all. When a blocked screen gets the focus, the modal screen over it is
// shown afresh, which every compositor puts on top and focuses.
namespace ModalStacking {

// Watches the program's windows from now on; once is enough.
void keepModalsOnTop();

}  // namespace ModalStacking
