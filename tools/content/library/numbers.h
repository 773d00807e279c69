#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <type_traits>

#include <glm/glm.hpp>

namespace kerfu::content {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TAU = 2 * PI;
constexpr Vec3 RIGHT{1, 0, 0};
constexpr Vec3 UP{0, 1, 0};
constexpr Vec3 FORWARD{0, 0, 1};

inline float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

/// 0 at `from`, 1 at `to`, clamped. `from` may be the greater.
inline float Ramp(float from, float to, float x) {
    return glm::clamp((x - from) / (to - from), 0.0f, 1.0f);
}

/// `Ramp`, eased at both ends.
inline float SmoothRamp(float from, float to, float x) {
    const float t = Ramp(from, to, x);
    return t * t * (3 - 2 * t);
}

/// The point of a circle, counted in degrees from +x towards +y.
Vec2 Polar(float degrees, float radius = 1);

/// Seeded random numbers, the same on every machine. Draw them in separate statements or inside
/// braces: the order of a call's arguments is the compiler's choice.
class Random {
public:
    explicit Random(int seed) : state(static_cast<uint32_t>(seed) * 0x9e3779b9u) {}

    float Range(float from, float to);
    /// From 0 to `count` - 1.
    int Index(int count);
    /// A unit vector.
    Vec3 Direction();

private:
    uint32_t state;
};

/// From -1 to 1, unrelated for points a millimetre apart.
float Hash(Vec3 point, int seed = 0);

/// Smooth noise from -1 to 1 with features one unit wide. Each further octave adds finer detail.
float Noise(Vec3 point, int seed = 0, int octaves = 1);

/// A value that changes with x (mostly seconds): a constant, a list of {x, value} points joined by
/// straight lines, or any function.
class Curve {
public:
    Curve(float constant);
    Curve(std::initializer_list<Vec2> points);
    template <typename Function>
    requires std::is_invocable_r_v<float, Function, float> Curve(Function function)
        : function(std::move(function)) {}

    float operator()(float x) const { return function(x); }

private:
    std::function<float(float)> function;
};

}  // namespace kerfu::content
