// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Driver : public Component {
public:
    Handle<SceneObject> voicePosition;
    bool bGhost = false;
};

}  // namespace kerfu
