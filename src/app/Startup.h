#pragma once

#include <memory>

class frmStart;
class ProgramState;

// Start-up in its order: the record cleared, the splash shown, the shared texts and the default
// pause prepared, the card cleared, the start screen loaded, the splash closed, the start screen
// shown.
std::unique_ptr<frmStart> StartUp(ProgramState& state);

// The texts prepared once at start-up.
void PrepareTexts(ProgramState& state);
