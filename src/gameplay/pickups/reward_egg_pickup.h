#pragma once

#include "engine/math/curve.h"
#include "gameplay/pickups/pickup.h"

namespace kerfu {

class Mesh;

/// An egg to hatch in the cave. It takes one of three tiers each time it is put on the track.
class RewardEggPickup : public Pickup {
public:
    static constexpr int TIER_COUNT = 3;

    /// Lets a replay dictate the next tier; -1 leaves it to the draw, which `onAddTier` is told.
    static inline std::function<int()> onGetTier;
    static inline std::function<void(int)> onAddTier;

    static void Declare(Fields<RewardEggPickup>& type);

    void PrepareForTrack() override;

    int GetRandomTier() const;

    std::array<std::shared_ptr<Mesh>, TIER_COUNT> tierMeshes;
    Gradient tierColors;
    /// From a uniform draw to the tiers, each of which has a third of the range from 0 to 1.
    Curve rarityDistributionCurve;
    int tier = 0;

private:
    void Collect(const Collider& collector) override;
};

}  // namespace kerfu
