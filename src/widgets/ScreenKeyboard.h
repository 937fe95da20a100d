#pragma once

// The keyboard goes to a screen as it is shown, and back to the screen beneath when the one that
// had it closes.
//
// Under X11 the toolkit's shortcuts (the card's Q, R and M), its focus frames and the keys the
// screens read from the focused control all need the window to be the active one, and a window
// is active only once it has been given the input focus. A window manager gives it to a window it
// maps and to the one beneath a window that goes; on a bare X server no one does, the keys go to
// whatever lies under the pointer, and no screen of the game is ever active. Each screen therefore
// asks for the focus itself, which a window manager may grant or refuse as it grants its own.
namespace ScreenKeyboard {

// Watches the program's windows from now on; once is enough.
void followShownScreens();

}  // namespace ScreenKeyboard
