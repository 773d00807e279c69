#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar.h"

namespace kerfu {

// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees. Vectors start as zero,
// rotations and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline const Vec3 RIGHT(1, 0, 0);
inline const Vec3 UP(0, 1, 0);
inline const Vec3 FORWARD(0, 0, 1);

template <glm::length_t N>
float LengthSquared(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& vector, float maxLength) {
    return LengthSquared(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

template <glm::length_t N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& current, const glm::vec<N, float>& target,
                               float maxDistance) {
    return glm::distance(current, target) <= maxDistance
               ? target
               : current + Normalized(target - current) * maxDistance;
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);
float Angle(const Vec3& from, const Vec3& to);
/// Turns from one direction to the other while blending the lengths; `t` is clamped.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime);

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// The identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = UP);
Quat FromToRotation(const Vec3& from, const Vec3& to);
float Angle(const Quat& a, const Quat& b);
/// Both take the short way round and clamp `t`.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline Vec3 MultiplyPoint(const Mat4& matrix, const Vec3& point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace kerfu
