/*
 * Rounds, wraps and eases single numbers. The rounding functions all end in TruncateToInt, and
 * PingPong and DeltaAngle are built on Repeat.
 */
#include "engine/math/scalar.h"

#include <climits>

#include <glm/gtc/noise.hpp>

#include "engine/math/vector.h"

namespace kerfu {

int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // Clamps as a double because a float cannot hold INT_MAX exactly; casting a value out of range
    // would be undefined.
    return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, so nothing but zero is approximately zero.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // Negative values wrap too: -1 in a length of 6 gives 5. The clamp catches rounding that would
    // land just outside.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With a length of 2, a value of 3 wraps to 3 within 4, lies 1 from the middle and gives 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; the other way 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    Vec3 speed(velocity, 0, 0);
    const Vec3 next = SmoothDamp({current, 0, 0}, {target, 0, 0}, speed, smoothTime, deltaTime);
    velocity = speed.x;
    return next.x;
}

float PerlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(Vec2(x, y));
}

}  // namespace kerfu
