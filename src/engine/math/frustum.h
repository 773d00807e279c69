/*
 * Tests boxes against the view volume, whose planes are read directly from the combined matrix.
 */
#pragma once

#include <algorithm>
#include <array>

#include "engine/math/bounds.h"

namespace kerfu {

/// The six planes around what a projection sees, facing inwards.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        // A visible point has each clip coordinate within -w..w, so the pairs are w - x >= 0 and w
        // + x >= 0, then the same for y and z.
        for (int i = 0; i < 6; ++i) planes[i] = rows[3] + rows[i / 2] * (i % 2 ? 1.0f : -1.0f);
    }

    bool Touches(const Bounds& bounds) const {
        const Vec4 center(bounds.Center(), 1);
        const Vec3 extents = bounds.Extents();
        // The extents term is the box's farthest reach along the plane's normal, so a box fails
        // only when it lies wholly behind one plane. Only the sign counts, so the planes need no
        // normalizing.
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace kerfu
