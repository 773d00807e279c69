/*
 * Queues the sections' nodes and hands out the points to pass; Advance serves the stops of the
 * current leg before it turns to another node, and drops a path when its nodes are used up.
 */
#include "gameplay/lava/lava_route.h"

namespace kerfu {

void LavaRoute::AddPath(std::vector<Vec3> nodes, float speedScale) {
    if (!nodes.empty()) paths.push_back({std::move(nodes), speedScale});
}

std::optional<Vec3> LavaRoute::Node() const {
    if (paths.empty()) return std::nullopt;
    return paths.front().nodes[nodeIndex];
}

std::optional<Vec3> LavaRoute::NodeOfNextPath() const {
    if (paths.size() < 2 || nodeIndex >= paths[1].nodes.size()) return std::nullopt;
    return paths[1].nodes[nodeIndex];
}

std::optional<Vec3> LavaRoute::Advance(const Vec3& from, float maxLeg) {
    if (stops.empty()) {
        // After running out, `nodeIndex` already stands at the new path's first node, which must
        // not be skipped.
        if (!ranOut && !paths.empty() && ++nodeIndex == paths.front().nodes.size()) {
            paths.pop_front();
            nodeIndex = 0;
        }
        ranOut = paths.empty();
        if (ranOut) return std::nullopt;

        const Vec3 node = *Node();
        // A leg of 50 m with a limit of 20 is cut into 3 equal parts.
        const int legs = CeilToInt(glm::distance(from, node) / maxLeg);
        for (int leg = 1; leg < legs; ++leg) {
            stops.push_back(Lerp(from, node, static_cast<float>(leg) / static_cast<float>(legs)));
        }
        stops.push_back(node);
    }
    const Vec3 next = stops.front();
    stops.pop_front();
    return next;
}

}  // namespace kerfu
