/*
 * Fits smooth curves through points and samples curves and gradients over time. Both Evaluate
 * methods search for the first key later than the given time, so the keys must be sorted; outside
 * the keys the end key holds.
 */
#include "engine/math/curve.h"

namespace kerfu {

Curve Curve::Through(const std::vector<Vec2>& points) {
    const auto slopeAfter = [&](size_t i) {
        const Vec2 step = points[i + 1] - points[i];
        // Points that share a time count as level rather than dividing by zero.
        return step.x > 0 ? step.y / step.x : 0;
    };
    std::vector<Key> keys;
    for (size_t i = 0; i < points.size(); ++i) {
        float slope = 0;
        if (points.size() > 1) {
            // An end point uses its only segment for both slopes. Slopes of 1 and 3 give 1.5,
            // while a peak or a level stretch keeps 0.
            const float before = slopeAfter(i > 0 ? i - 1 : i);
            const float after = slopeAfter(i + 1 < points.size() ? i : i - 1);
            // The harmonic mean keeps the curve monotone between its points.
            if (before * after > 0) slope = 2 * before * after / (before + after);
        }
        keys.push_back({points[i].x, points[i].y, slope, slope});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& from = next[-1];
    // Never zero, as the search leaves from.time <= time < next->time.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // A cubic Hermite segment: the smooth step joins the values and the second term, zero at both
    // keys, bends it to their slopes. Slopes are per unit of time, hence the factor `span`.
    return SmoothStep(from.value, next->value, t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White();
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace kerfu
