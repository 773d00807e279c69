#pragma once

namespace kerfu {

/// Hands the heap's free pages back to the system. Call it after a load has freed a great deal:
/// left to itself, the allocator keeps them.
void ReturnFreeMemory();

}  // namespace kerfu
