#pragma once

#include <limits>

#include "engine/math/vector.h"

namespace kerfu {

/// An axis-aligned box. It starts empty and grows to include what it is given.
struct Bounds {
    Vec3 min = Vec3(std::numeric_limits<float>::max());
    Vec3 max = Vec3(std::numeric_limits<float>::lowest());

    static Bounds FromCenter(const Vec3& center, const Vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    bool Contains(const Vec3& point) const { return glm::clamp(point, min, max) == point; }

    void Include(const Vec3& point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one after it was moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])),
                         glm::abs(Vec3(matrix[2])));
        return FromCenter(MultiplyPoint(matrix, Center()), reach * Size());
    }
};

}  // namespace kerfu
