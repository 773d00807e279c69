#pragma once

#include <functional>

namespace kerfu {

/// A few background threads for short jobs such as file access and decoding. Jobs start in the
/// order given and must not touch the scene. Quitting waits for them.
class Workers {
public:
    static void Submit(std::function<void()> job);
    static void WaitUntilIdle();
    /// Runs `part` for each of 0 to `count` - 1 on this thread and on helper threads of its own,
    /// one fewer than the cores the game may use, and returns once all have run. This thread takes
    /// the parts that no helper has started.
    static void Share(int count, const std::function<void(int)>& part);
};

}  // namespace kerfu
