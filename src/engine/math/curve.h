#pragma once

#include <vector>

#include "engine/math/color.h"

namespace kerfu {

/// A value over time: a cubic through its keys, level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : keys{{0, 0, 1, 1}, {1, 1, 1, 1}} {}
    /// `keys` are in order of time, and there is at least one.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    static Curve Constant(float value) { return Curve({Key{0, value}}); }
    /// A smooth curve through (time, value) points that never overshoots them.
    static Curve Through(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

/// A colour over time: straight blends between its keys. White without any.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    Color Evaluate(float time) const;

    std::vector<Key> keys;
};

}  // namespace kerfu
