/*
 * Ties colliders to the simulation: enabling one obtains a proxy, disabling gives it back, and
 * transform or parent changes in between are passed on through it. Each shape supplies only its
 * bounds in the object's space, which the base class carries into the world.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/solver/shapes.h"
#include "engine/physics/solver/simulation.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// Colliders wake first, so that a ray cast from any other component's hook finds them.
constexpr int COLLIDER_ORDER = -1000;

}  // namespace

KERFU_COMPONENT(BoxCollider);
KERFU_COMPONENT(SphereCollider);
KERFU_COMPONENT(CapsuleCollider);
KERFU_COMPONENT(MeshCollider);

void Collider::Declare(Fields<Collider>& type) {
    type.Order(COLLIDER_ORDER)
        .Field("center", &Collider::center)
        .Field("trigger", &Collider::trigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
}

// Returns null when the object has no colliders or only triggers; Body then falls back to the
// object's origin.
Collider* Collider::FirstSolid(const SceneObject& object) {
    for (Collider* collider : object.GetAll<Collider>()) {
        if (!collider->trigger) return collider;
    }
    return nullptr;
}

// Looked up afresh on each call, so a change of parent leaves no stale body here.
Body* Collider::AttachedBody() const {
    return Object()->GetInParents<Body>();
}

Bounds Collider::WorldBounds() const {
    return LocalBounds().Transformed(Object()->WorldMatrix());
}

void Collider::OnEnable() {
    proxy = Simulation::Get().Add(*this);
}

void Collider::OnDisable() {
    // The field is cleared before Remove runs, so a transform or parent change arriving from then
    // on finds null and is ignored.
    Simulation::Get().Remove(std::exchange(proxy, nullptr));
}

void Collider::OnTransformChanged() {
    if (proxy) Simulation::Get().NoteMoved(*proxy);
}

void Collider::OnParentChanged() {
    if (proxy) Simulation::Get().NoteReparented(*proxy);
}

void BoxCollider::Declare(Fields<BoxCollider>& type) {
    type.Extends<Collider>().Field("size", &BoxCollider::size);
}

Bounds BoxCollider::LocalBounds() const {
    return Bounds::FromCenter(center, size);
}

void SphereCollider::Declare(Fields<SphereCollider>& type) {
    type.Extends<Collider>().Field("radius", &SphereCollider::radius);
}

Bounds SphereCollider::LocalBounds() const {
    return Bounds::FromCenter(center, Vec3(2 * radius));
}

void CapsuleCollider::Declare(Fields<CapsuleCollider>& type) {
    type.Extends<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("axis", &CapsuleCollider::axis);
}

Bounds CapsuleCollider::LocalBounds() const {
    Vec3 size(2 * radius);
    // The height includes both round ends, so it can't be less than the diameter. Radius 0.5 and
    // height 2 along Y give 1 x 2 x 1; a height of 0.3 gives a cube of side 1.
    size[static_cast<int>(axis)] = std::max(height, 2 * radius);
    return Bounds::FromCenter(center, size);
}

void MeshCollider::Declare(Fields<MeshCollider>& type) {
    type.Extends<Collider>().Field("mesh", &MeshCollider::mesh);
}

void MeshCollider::OnCreate() {
    // Reading an evicted mesh in again takes milliseconds: have a pool's warm-up pay for that.
    // The search tree, which takes more room, is built when the collider enters the world.
    PrepareSurface();
}

void MeshCollider::PrepareSurface() const {
    // The namespace is needed: inside the class the plain name finds this method, which takes no
    // argument.
    kerfu::PrepareSurface(*this);
}

Bounds MeshCollider::LocalBounds() const {
    // A collider without a mesh has default bounds, as there is nothing to enclose.
    return mesh ? Bounds{mesh->bounds.min + center, mesh->bounds.max + center} : Bounds();
}

}  // namespace kerfu
