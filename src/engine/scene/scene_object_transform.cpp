/*
 * Stores each object's pose relative to its parent and works out the world pose only when it is
 * read. A change raises `transformVersion` on the object and all below it; a reader that finds
 * `worldVersion` behind rebuilds the cached matrix and rotation, going up through the parents as
 * needed. World setters convert to local values through `parent`, so they need an object that has
 * one.
 */
#include "engine/scene/component.h"
#include "engine/scene/type_info.h"

namespace kerfu {

void SceneObject::SetLocalPosition(const Vec3& position) {
    SetLocalPose(position, localRotation);
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    SetLocalPose(localPosition, rotation);
}

// The same pose again returns early, which keeps caches valid and watchers quiet. The test is on
// squared length: 1.000004 gives about 1.000008 and is kept, 1.00001 gives about 1.00002 and is
// normalized.
void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation) {
    if (position == localPosition && rotation == localRotation) return;
    localPosition = position;
    // Rotations that are multiplied up frame by frame drift from unit length.
    localRotation =
        std::abs(glm::dot(rotation, rotation) - 1) > 1e-5f ? glm::normalize(rotation) : rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const {
    if (worldVersion != transformVersion) UpdateWorldTransform();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(parent->InverseTransformPoint(position));
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(glm::conjugate(parent->Rotation()) * rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
    // One call for both, so that watchers are told once.
    SetLocalPose(parent->InverseTransformPoint(position),
                 glm::conjugate(parent->Rotation()) * rotation);
}

void SceneObject::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::Position() const {
    if (worldVersion != transformVersion) UpdateWorldTransform();
    return worldMatrix[3];
}

Mat4 SceneObject::WorldMatrix() const {
    if (worldVersion != transformVersion) UpdateWorldTransform();
    return Mat4(worldMatrix);
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    // Subtracting first keeps precision kilometres down the track.
    const Mat3 axes(WorldMatrix());
    // Flattened axes have no inverse, so every point then maps to zero. With scale 2 at x = 1000,
    // world x = 1006 gives 3.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

void SceneObject::MarkMoved() {
    // Must come before the children: a watcher below that reads its pose now would otherwise cache
    // one built on this object's old matrix, and keep it.
    ++transformVersion;
    for (SceneObject* child : children) child->MarkMoved();
    if (!hasTransformWatcher) return;
    for (const auto& component : components) {
        if (component->running && component->type->watchesTransform) {
            component->OnTransformChanged();
        }
    }
}

void SceneObject::UpdateWorldTransform() const {
    Mat4 matrix = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (Parent()) {
        matrix = parent->WorldMatrix() * matrix;
        // Read directly, as the `WorldMatrix` call above has just brought the parent's cache up to
        // date.
        worldRotation = parent->worldRotation * localRotation;
    }
    worldMatrix = glm::mat4x3(matrix);
    worldVersion = transformVersion;
}

}  // namespace kerfu
