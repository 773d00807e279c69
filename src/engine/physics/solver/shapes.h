#pragma once

#include <memory>

#include "engine/math/vector.h"

class btCollisionObject;
class btCollisionShape;

namespace kerfu {

class Collider;

/// The collider's shape at a world scale, around its centre. A mesh's tree is built only once.
std::shared_ptr<btCollisionShape> MakeShape(const Collider& collider, const Vec3& scale);

/// The radius of the largest ball inside a box, sphere or capsule.
double InnerRadius(const btCollisionShape& shape);

/// Whether two shapes share a point. Two meshes never do.
bool Overlap(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace kerfu
