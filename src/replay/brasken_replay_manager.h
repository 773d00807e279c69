// PLACEHOLDER
#pragma once

#include "engine/math/vector.h"
#include "gameplay/pickups/pickup_type.h"

namespace kerfu {

class BraskenReplayManager {
public:
    static void Create() {}
    static bool PlayingReplay() { return false; }
    static void StartRun() {}
    static void AddClaimedPickupToCurrent(PickupType, float) {}
    static void SpawnFx(auto, const Vec3&, const Quat&, const Vec3& = {}) {}
};

}  // namespace kerfu
