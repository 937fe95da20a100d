#pragma once

// A screen the program hides and keeps (the start screen while the game screen is up, 0.7 MiB at
// its size) gives up the picture of itself that the toolkit keeps for its repaints; it is painted
// afresh when it shows again, as after a change of size. A window the user minimises keeps it.
namespace HiddenScreens {

// Watches the program's windows from now on; once is enough.
void letGoOfTheirPictures();

}  // namespace HiddenScreens
