#pragma once

#include "players/PlayerFiles.h"
#include "system/ProgramFolder.h"

#include <QStringList>

#include <memory>

class frmStart;
class ProgramState;

// Start-up in its order: the record cleared, the splash shown, the shared texts and the default
// pause prepared, the card cleared, the start screen loaded, the splash closed, the start screen
// shown. Before all that the players' folder is locked for this copy of the game: where another
// copy runs on the same players, the user is told so in a box, nothing is touched, and null is
// returned; the program ends once the box is closed. Where there is no players' folder, or none
// this copy can lock (a folder that cannot be written), the sitting is played in memory
// (SafeFile::inMemory), said in a box once the start screen is up.
// folder: where the players are kept, as chosen for this run.
std::unique_ptr<frmStart> startUp(ProgramState& state, const ProgramFolder::Choice& folder = ProgramFolder::choice());

// Before the players are read, and only by the copy that holds the players' folder: when the
// players are kept in the data folder, the player files beside the program that it lacks are
// copied along (what was copied, and what could not be, returned for the user to be told); what
// a save cut short left in the players' folder is removed.
PlayerFiles::Brought settlePlayerFolder(const ProgramFolder::Choice& folder);
