#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/vector.h"

namespace kerfu {

// The solver works in double precision, so that contacts hold as well 20 km down the track as at
// its top. It does not care about handedness: the numbers pass unchanged.

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion ToBullet(const Quat& rotation) {
    return btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w).normalized();
}

inline Vec3 FromBullet(const btVector3& vector) {
    return Vec3(vector.x(), vector.y(), vector.z());
}

inline Quat FromBullet(const btQuaternion& rotation) {
    return Quat(glm::dquat(rotation.w(), rotation.x(), rotation.y(), rotation.z()));
}

}  // namespace kerfu
