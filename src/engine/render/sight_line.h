#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace kerfu {

class MeshRenderer;

enum class Faded {
    /// A surface faded nearly away, or one that only adds light, hides nothing.
    Ignored,
    /// Any surface counts, as it would once it were solid again.
    Counted,
};

/// Which meshes a sight line asks about; it passes over the others before testing their triangles.
using SightFilter = std::function<bool(const MeshRenderer&)>;

/// The meshes that a camera at `eye` sees in front of `target`: those whose surfaces, facing the
/// eye, the straight line between the two passes through. A mesh is tested triangle by triangle
/// while its vertices are in memory, and by its bounds once they are not. What lies within
/// `targetReach` of the target counts as a part of it. Only meshes that `wanted` accepts are
/// tested, all of them without it.
std::vector<MeshRenderer*> MeshesInSight(const Vec3& eye, const Vec3& target, float targetReach,
                                         Faded faded = Faded::Ignored,
                                         const SightFilter& wanted = {});

/// The meshes that hide any of `targets` from `eye`, each once, in one pass over the meshes.
std::vector<MeshRenderer*> MeshesInSight(const Vec3& eye, std::span<const Vec3> targets,
                                         float targetReach, Faded faded = Faded::Ignored,
                                         const SightFilter& wanted = {});

}  // namespace kerfu
