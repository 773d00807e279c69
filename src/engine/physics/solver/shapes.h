#pragma once

#include <memory>

#include "engine/math/vector.h"

class btCollisionObject;
class btCollisionShape;

namespace kerfu {

class Collider;
class MeshCollider;

/// Takes the triangles of the collider's mesh into the solver's form, once for each mesh.
void PrepareSurface(const MeshCollider& collider);
/// The collider's shape at a world scale, around its centre. A mesh's search tree lives while a
/// shape holds it, and a while after, in case its mesh is laid again.
std::shared_ptr<btCollisionShape> MakeShape(const Collider& collider, const Vec3& scale);
/// Waits for the seams of the meshes' trees made so far, which contacts with them need.
void FinishSeams();

/// The radius of the largest ball inside a box, sphere or capsule.
double InnerRadius(const btCollisionShape& shape);

/// Whether two shapes share a point. Two meshes never do.
bool Overlap(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace kerfu
