#pragma once

namespace kerfu {

/// Feedback that the player feels. Does nothing where nothing can give it.
class MarlokHaptic {
public:
    static void Short();
    static void Long();
};

}  // namespace kerfu
