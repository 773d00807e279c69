#pragma once

namespace kerfu {

/// Hands the heap's free pages back to the system. Call it after a load has freed a great deal:
/// left to itself, the allocator keeps them.
void ReturnFreeMemory();

/// Has the heap hand every large block straight back to the system when it is freed. Left to
/// itself, the allocator raises that size to the largest block freed so far, such as a picture
/// decoded at load, and keeps the freed blocks below it, in pages that stay resident. Up to a few
/// megabytes of free memory stay at the top of the heap, for what is freed and taken each frame.
void KeepLargeBlocksApart();

/// Lets go of this process's pages of the GL driver's shader cache index, a table of 1.3 MB mapped
/// whole, of which compiling a program reads one entry for each of its stages. Each read maps the
/// 64 KB around it (the system maps ahead what it holds of a file), so some 30 reads keep nearly a
/// megabyte resident that nothing reads again until the next program. The pages and what was
/// written to them stay in the system's cache of the file; a later read maps them again.
void ReleaseShaderCacheIndex();

}  // namespace kerfu
