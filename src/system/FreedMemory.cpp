#include "FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreedMemory {

void holdLess()
{
#if defined(__GLIBC__)
    // The threads allocate little and seldom: they do not contend for the one heap. Set once, the
    // threshold stays where it is; by itself it rises to the largest block freed so far, and every
    // window's picture would be kept in the heap after the first window closed.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void giveBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace FreedMemory
