/*
 * Evaluates quadratic Bezier curves in closed form, without keeping any state.
 */
#include "gameplay/spline/marlok_bezier.h"

namespace kerfu {

Vec3 MarlokBezier::Compute(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
    return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}

// At `t` 0 this is twice `p1 - p0`, at 1 twice `p2 - p1`.
Vec3 MarlokBezier::Derivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, float t) {
    return 2 * t * (p2 - p1) + (2 - 2 * t) * (p1 - p0);
}

Vec3 MarlokBezier::Binormal(const Vec3& p0, const Vec3& p1, const Vec3& p2) {
    return glm::cross(p1 - p0, p2 - p0);
}

float MarlokBezier::Length(const Vec3& p0, const Vec3& p1, const Vec3& p2) {
    // The speed along the curve is sqrt(a t^2 + b t + c); this is its integral from 0 to 1.
    const Vec3 bend = p0 - 2.0f * p1 + p2, launch = 2.0f * (p1 - p0);
    // For points 0, 1 and 3 on a line, `a`, `b` and `c` are 4, 8 and 4, and the result is 3. With
    // `p1` midway between the others `bend` is zero, so the divisions by `r` and `a` break down.
    const float a = 4 * glm::dot(bend, bend);
    const float b = 4 * glm::dot(bend, launch);
    const float c = glm::dot(launch, launch);
    const float atEnd = 2 * std::sqrt(a + b + c), atStart = 2 * std::sqrt(c), r = std::sqrt(a);
    const float logarithm = std::log((2 * r + b / r + atEnd) / (b / r + atStart));
    return (2 * a * r * atEnd + r * b * (atEnd - atStart) + (4 * c * a - b * b) * logarithm) /
           (8 * a * r);
}

}  // namespace kerfu
