#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace kerfu {

class MeshRenderer;

/// The meshes that a camera at `eye` sees in front of `target`: those whose surfaces, facing the
/// eye and not faded nearly away, the straight line between the two passes through. A mesh is
/// tested triangle by triangle while its vertices are in memory, and by its bounds once they are
/// not. What lies within `targetReach` of the target counts as a part of it.
std::vector<MeshRenderer*> MeshesInSight(const Vec3& eye, const Vec3& target, float targetReach);

}  // namespace kerfu
