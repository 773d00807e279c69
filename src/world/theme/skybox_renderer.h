// PLACEHOLDER
#pragma once

namespace kerfu {

class SkyboxRenderer {
public:
    static void ApplySkybox(int, bool) {}
};

}  // namespace kerfu
