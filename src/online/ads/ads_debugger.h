// PLACEHOLDER
#pragma once

namespace kerfu {

class AdsDebugger {
public:
    static void Activate() {}
    static void DeActivate() {}
};

}  // namespace kerfu
