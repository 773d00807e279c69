#pragma once

#include <cstddef>

namespace kerfu {

/// Watches the pad for a hidden sequence of eight directions.
class SecretCodeListener {
public:
    /// Once a frame. True when the last direction has just been released.
    bool Listen();

private:
    size_t step = 0;
    bool holdingExpected = false;
};

}  // namespace kerfu
