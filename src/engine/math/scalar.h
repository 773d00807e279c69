#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kerfu {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEG_TO_RAD = PI / 180;
constexpr float RAD_TO_DEG = 180 / PI;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
requires(!std::is_arithmetic_v<T>) constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Toward zero. Saturates, and gives 0 for not-a-number.
int TruncateToInt(float value);
/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);

/// Wraps into 0..length.
float Repeat(float value, float length);
/// Runs from 0 up to `length` and back.
float PingPong(float value, float length);

/// The shortest turn between two angles in degrees, from -180 to 180.
float DeltaAngle(float from, float to);

/// A critically damped spring that reaches `target` in about `smoothTime` without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Smooth noise from about 0 to 1, with one feature to a unit.
float PerlinNoise(float x, float y);

}  // namespace kerfu
