#pragma once

// Memory the program has freed goes back to the system by itself only from the top of the heap;
// what was freed in the middle of it stays with the program. Handed back when the game has gone
// quiet, it is not held for the rest of the run.
namespace FreedMemory {

void giveBack();

}  // namespace FreedMemory
