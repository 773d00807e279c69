#pragma once

#include "engine/math/vector.h"

namespace kerfu {

/// An upright rectangle, from its bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    /// Whether the two share more than an edge.
    bool Overlaps(const Rect& other) const {
        return glm::all(glm::lessThan(Min(), other.Max())) &&
               glm::all(glm::lessThan(other.Min(), Max()));
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace kerfu
