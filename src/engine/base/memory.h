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

}  // namespace kerfu
