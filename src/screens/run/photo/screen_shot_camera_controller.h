// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class ScreenShotCameraController : public Component {
public:
    static inline bool screenshotMode = false;
};

}  // namespace kerfu
