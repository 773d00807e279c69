#pragma once

#include "gameplay/pickups/pickup.h"

namespace kerfu {

/// Stores a glider. It looks like the one that the player has chosen.
class GliderPickup : public Pickup {
public:
    void OnCreate() override;

private:
    void Collect(const Collider& collector) override;
};

}  // namespace kerfu
