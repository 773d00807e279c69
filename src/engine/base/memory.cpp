#include "engine/base/memory.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kerfu {

void ReturnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    // Twice the allocator's own starting size: at a quarter of this, frames that draw on software
    // GL took a fifth longer.
    constexpr int LARGE_BLOCK = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

}  // namespace kerfu
