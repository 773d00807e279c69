#pragma once

#include <functional>

namespace kerfu {

/// A few background threads for short jobs such as file access and decoding. Jobs start in the
/// order given and must not touch the scene. Quitting waits for them.
class Workers {
public:
    static void Submit(std::function<void()> job);
    static void WaitUntilIdle();
};

}  // namespace kerfu
