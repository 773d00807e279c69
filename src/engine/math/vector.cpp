/*
 * Builds, blends and takes apart directions, rotations and transforms on top of GLM. Normalized
 * turns a vector too short to have a direction into zero, and several functions test for that zero
 * to choose a fallback. The angle, blend and look functions build on one another, so a change to
 * FromToRotation or Slerp reaches their callers too.
 */
#include "engine/math/vector.h"

namespace kerfu {
namespace {

Vec3 AnyPerpendicular(const Vec3& direction) {
    // The cross product with UP shrinks to nothing for a nearly vertical direction, so FORWARD
    // steps in there.
    return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? UP : FORWARD));
}

float WrapDegrees(float radians) {
    const float degrees = radians * RAD_TO_DEG;
    // Rounding noise just below zero must not read back as 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal) {
    const Vec3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

float Angle(const Vec3& from, const Vec3& to) {
    // Unlike an arc cosine, this stays accurate for tiny angles and needs no unit vectors. Adding
    // 0.0f turns a negative zero into a positive one, so zero vectors give 0 and not 180.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f) * RAD_TO_DEG;
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    // Without two directions there is no arc to follow, so the blend is straight.
    if (Normalized(from) == Vec3(0) || Normalized(to) == Vec3(0)) return Lerp(from, to, t);
    const Vec3 direction = Slerp(Quat(), FromToRotation(from, to), t) * Normalized(from);
    return direction * Lerp(glm::length(from), glm::length(to), t);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime) {
    if (deltaTime <= 0) return current;
    // The caller keeps `velocity` between calls. What follows is the exact solution of a
    // critically damped spring, so a long step stays stable where adding up forces could blow up.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = current - target;
    const Vec3 drift = (velocity + stiffness * offset) * deltaTime;
    const Vec3 nextOffset = (offset + drift) * decay;
    // The offset now points the other way, so the target was passed: stop on it.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = Vec3(0);
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + nextOffset;
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = degrees * DEG_TO_RAD;
    // The rightmost factor acts first.
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(const Quat& rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // A positive pitch tips forward down, hence the minus. Looking 30 degrees up comes out as 330.
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    // Both roll terms carry the same factor, the cosine of the pitch, which cancels inside atan2.
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)),
            WrapDegrees(std::atan2(right.y, axes[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` runs along `forward` and cannot settle the roll, so take the shortest turn.
    if (x == Vec3(0)) return FromToRotation(FORWARD, z);
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions the cross product vanishes and leaves no axis; any perpendicular one
    // makes the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // This is the half-angle quaternion before scaling, which needs no trigonometry. A zero vector
    // on either side gives the identity.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the short way,
    // at most 180 degrees.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RAD_TO_DEG;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // Flipping `to` when the dot product is negative makes the blend take the short way.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The test for 0 matters when `maxDegrees` is negative, as the division would otherwise be by
    // zero.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // Points are scaled first, then rotated, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace kerfu
