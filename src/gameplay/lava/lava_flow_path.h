#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// The lava's way through one section: the children of its object, in order.
class LavaFlowPath : public Component {
public:
    static void Declare(Fields<LavaFlowPath>& type);

    float lavaFlowSpeedScale = 1;
};

}  // namespace kerfu
