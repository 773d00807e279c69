/*
 * Computes the points of flat outlines and of smooth curves in space. The closed shapes run from
 * +x towards +y and do not repeat their first point at the end.
 */
#include "library/outlines.h"

#include <algorithm>

#include <glm/gtx/spline.hpp>

namespace kerfu::content {

Outline CircleOutline(float radius, int sides) {
    // Starting at 90 degrees puts the first point at the top, which `StarOutline` relies on; 450
    // degrees is that point again, so it is dropped.
    Outline outline = ArcOutline(radius, 90, 450, sides);
    outline.pop_back();
    return outline;
}

Outline ArcOutline(float radius, float fromDegrees, float toDegrees, int steps) {
    Outline outline;
    for (int i = 0; i <= steps; ++i) {
        outline.push_back(Polar(Lerp(fromDegrees, toDegrees, 1.0f * i / steps), radius));
    }
    return outline;
}

Outline StarOutline(float outerRadius, float innerRadius, int points) {
    Outline outline = CircleOutline(1, points * 2);
    for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : outerRadius;
    return outline;
}

Outline RectangleOutline(Vec2 size, float cornerCut) {
    const float x = size.x / 2, y = size.y / 2;
    if (cornerCut <= 0) return Symmetric({{x, -y}, {x, y}});
    return Symmetric(
        {{x - cornerCut, -y}, {x, cornerCut - y}, {x, y - cornerCut}, {x - cornerCut, y}});
}

Outline Symmetric(Outline half) {
    // Walking back along the half continues the outline: {1, -1}, {1, 1} gains {-1, 1}, {-1, -1}.
    // Points on the axis are their own mirror image and are not doubled.
    for (size_t i = half.size(); i-- > 0;) {
        if (half[i].x != 0) half.push_back({-half[i].x, half[i].y});
    }
    return half;
}

Path AtDepth(const Outline& outline, float z) {
    Path path;
    for (const Vec2 point : outline) path.emplace_back(point, z);
    return path;
}

Path Smooth(const Path& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    // The spline needs a point on either side of a span, so the end points stand in for missing
    // neighbours.
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    Path path;
    for (int i = 0; i < last * steps; ++i) {
        const int span = i / steps;
        const float t = 1.0f * (i % steps) / steps;
        path.push_back(glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), t));
    }
    // `t` stops short of 1, so the end is added here: 4 points at 3 steps make 10.
    path.push_back(points.back());
    return path;
}

}  // namespace kerfu::content
