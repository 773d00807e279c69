// PLACEHOLDER
#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class PickupIconManager : public Component {
public:
    void TrackPickup(auto*) {}
    void StopTrackingPickup(auto*) {}
};

}  // namespace kerfu
