// PLACEHOLDER
#pragma once

namespace kerfu {

class ReplayManager {
public:
    static void StartRecording(bool) {}
};

}  // namespace kerfu
