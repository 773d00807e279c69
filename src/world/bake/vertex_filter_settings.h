#pragma once

#include "engine/math/color.h"

namespace kerfu {

template <class T>
class Fields;

/// A colour filter: it shifts the colours whose hue, saturation and value lie in a box.
struct VertexFilterSettings {
    static void Declare(Fields<VertexFilterSettings>& type);

    bool Matches(const Vec3& hsv) const;
    /// The hue wraps around; nothing is clamped.
    void ApplyHSV(Vec3& hsv) const;
    Color ApplyModifier(Vec3 hsv) const;

    float hueMin = 0.145f;
    float hueMax = 0.249f;
    float satMin = 0.6999999f;
    float satMax = 1;
    float valMin = 0.1725f;
    float valMax = 0.718f;
    float hueMul = 1;
    float hueAdd = 0;
    float satMul = 1;
    float satAdd = 0;
    float valMul = 1;
    float valAdd = 0;
};

}  // namespace kerfu
