#include "engine/base/memory.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/mman.h>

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
    // Fixing that size also fixes how much free memory the top of the heap may hold at 128 KiB.
    // Software GL frees and takes back megabytes of it for each picture that it draws, and each
    // time the pages went back to the system and came back zeroed: 20 such returns a frame.
    constexpr int KEPT_TOP = 4 << 20;
    mallopt(M_TRIM_THRESHOLD, KEPT_TOP);
#endif
}

void ReleaseShaderCacheIndex() {
    // Mesa's, in the folder of whichever kind of cache it keeps: a line of start-end, access (a
    // shared mapping), offset, device, inode and path.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (!line.ends_with("/index") || line.find("/mesa_shader_cache") == std::string::npos)
            continue;
        uintptr_t start = 0;
        uintptr_t end = 0;
        char access[5] = "";
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s", &start, &end, access) != 3 ||
            access[3] != 's') {
            continue;
        }
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
}

}  // namespace kerfu
