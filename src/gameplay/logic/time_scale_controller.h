// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class TimeScaleController : public Component {
public:
    static inline Handle<TimeScaleController> instance;
    void Pause() {}
    void UnPause() {}
    bool paused = false;
};

}  // namespace kerfu
