#pragma once

#include "gameplay/pickups/pickup.h"

namespace kerfu {

/// A coin, which a magnet can draw in.
class CoinPickup : public Pickup {
public:
    static inline Event<> onCoinCollected;

    static void Declare(Fields<CoinPickup>& type);

    void OnDisable() override;
    void OnUpdate() override;

    void MagnetizeTo(SceneObject* target) { magnetTarget = target; }

    /// How fast the pull grows, per second.
    float magnetSpeed = 1;

private:
    void Collect(const Collider& collector) override;

    Handle<SceneObject> magnetTarget;
    float magnetLerp = 0;
};

}  // namespace kerfu
