// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class ScreenshotScreen : public Component {
public:
    static inline bool active = false;
};

}  // namespace kerfu
