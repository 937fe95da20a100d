#pragma once

// Memory the program has freed goes back to the system by itself only from the top of the heap;
// what was freed in the middle of it stays with the program. Handed back when the game has gone
// quiet, it is not held for the rest of the run.
namespace FreedMemory {

// Before the program starts a thread: every thread takes its memory from the one heap, rather than
// each new thread (the toolkit's, the writer's, the sound library's, which come and go) from a
// heap of its own that keeps what it once held; and a block of 128 KiB or more (a window's picture
// of itself, a large picture) comes straight from the system and goes back to it when freed,
// instead of staying in the middle of the heap.
void holdLess();

void giveBack();

}  // namespace FreedMemory
