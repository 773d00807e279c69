#pragma once

#include "engine/math/vector.h"

namespace kerfu {

/// Quadratic Bezier curves from `p0` to `p2`, pulled toward `p1`.
class MarlokBezier {
public:
    static Vec3 Compute(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t);
    static Vec3 Derivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t);
    /// Across the curve's plane; not normalised.
    static Vec3 Binormal(const Vec3& p0, const Vec3& p1, const Vec3& p2);
    /// The arc length, which is not a finite number for a straight curve.
    static float Length(const Vec3& p0, const Vec3& p1, const Vec3& p2);
};

}  // namespace kerfu
