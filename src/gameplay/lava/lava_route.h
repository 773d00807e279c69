#pragma once

#include <deque>
#include <optional>

#include "engine/math/vector.h"

namespace kerfu {

/// The points that the lava is still to pass, section by section. It keeps copies of them, since a
/// section may be recycled far down the track before a lagging flow is through it.
class LavaRoute {
public:
    void AddPath(std::vector<Vec3> nodes, float speedScale);

    /// The node being approached; nothing while there is no path.
    std::optional<Vec3> Node() const;
    /// The node of the same number on the following path, if there is one.
    std::optional<Vec3> NodeOfNextPath() const;
    float SpeedScale() const { return paths.empty() ? 1 : paths.front().speedScale; }

    /// Moves on from the point just reached to the next: a node, or a stop on the way to one that
    /// is more than `maxLeg` away. Nothing until another path is added, when they have run out.
    std::optional<Vec3> Advance(const Vec3& from, float maxLeg);

private:
    struct Path {
        std::vector<Vec3> nodes;
        float speedScale;
    };

    std::deque<Path> paths;
    size_t nodeIndex = 0;
    /// The rest of the way to the node, ending with it; without the point being approached.
    std::deque<Vec3> stops;
    bool ranOut = false;
};

}  // namespace kerfu
