#pragma once

#include <functional>

namespace kerfu {

/// A few background threads for short jobs such as file access and decoding. Jobs start in the
/// order given and must not touch the scene. Quitting waits for them.
class Workers {
public:
    static void Submit(std::function<void()> job);
    static void WaitUntilIdle();
    /// Runs `part` for each of 0 to `count` - 1 on this thread and on the workers that are free,
    /// and returns once all have run: this thread takes the parts that no worker has started, so
    /// none waits behind a long job.
    static void Share(int count, const std::function<void(int)>& part);
};

}  // namespace kerfu
