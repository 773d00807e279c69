/*
 * Carries one collider's state between the scene and Bullet. FindBody and WantedRole read the
 * scene, TakeRole turns the answer into shape, mass and flags, and ReadPose places the result. In
 * a step, BeginStep loads the body's velocities, Accelerate prepares every inner step, and EndStep
 * writes the velocities back; ShowPose then moves the object. Bullet's pose is that of the shape's
 * centre, so Offset is added on the way in and taken off on the way out.
 */
#include "engine/physics/solver/proxy.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/solver/bullet_math.h"
#include "engine/physics/solver/shapes.h"

namespace kerfu {
namespace {

// Bodies resist turning more than their shapes suggest. With true inertia, a chain of small limbs
// needs twice the solver's rounds to stay together.
constexpr double INERTIA_SCALE = 2;

// Changing parent leaves rounding noise in a scale, which is no reason for a new shape.
constexpr float SCALE_TOLERANCE = 1e-3f;

}  // namespace

bool Proxy::Role::Matches(const Role& other) const {
    return mass == other.mass && collides == other.collides && layer == other.layer &&
           glm::distance(scale, other.scale) < SCALE_TOLERANCE;
}

Proxy::Proxy(Collider& collider, uint64_t id)
    : btRigidBody(0, nullptr, nullptr), collider(collider), id(id), trigger(collider.trigger) {
    setFriction(collider.friction);
    setRestitution(collider.bounciness);
    // Gravity joins the other forces in Accelerate; gyroscopic forces only unsettle joints.
    setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void Proxy::FindBody() {
    body = collider.AttachedBody();
    // Only the first solid collider gives a body its shape. If that one is a mesh, the body has
    // none and the simulation does not move it.
    isBodyShape = body && Collider::FirstSolid(*body->Object()) == &collider &&
                  !dynamic_cast<MeshCollider*>(&collider);
}

// The scale is read anew only after a noted move, since movers are asked for their role at every
// CatchUp.
Proxy::Role Proxy::WantedRole() const {
    return {.mass = isBodyShape && body && !body->kinematic ? body->mass : 0,
            .collides = !body || body->detectCollisions,
            .layer = collider.Object()->Layer(),
            .scale = moved ? collider.Object()->WorldScale() : role.scale};
}

void Proxy::TakeRole(const Role& newRole) {
    role = newRole;
    shape = MakeShape(collider, role.scale);
    setCollisionShape(shape.get());
    // This replaces all flags, so it must precede setMassProps, which sets or clears the static
    // flag according to the mass.
    setCollisionFlags(shape->isConcave() ? CF_CUSTOM_MATERIAL_CALLBACK : 0);

    btVector3 inertia(0, 0, 0);
    if (IsDynamic()) {
        shape->calculateLocalInertia(role.mass, inertia);
        innerRadius = InnerRadius(*shape);
    }
    setMassProps(role.mass, inertia * INERTIA_SCALE);
    // Forced, because setActivationState cannot leave DISABLE_DEACTIVATION, as a body that turns
    // kinematic must.
    forceActivationState(IsDynamic() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    startVelocity.setZero();
    setLinearVelocity(startVelocity);
    setAngularVelocity(startVelocity);
}

void Proxy::ReadPose() {
    const SceneObject& object = *collider.Object();
    const btQuaternion rotation = ToBullet(object.Rotation());
    // With an offset of (1, 0, 0) and a turn of 90 degrees about y, the centre lies at (0, 0, -1)
    // from the object's origin. Setting the previous pose too keeps ShowPose from blending across
    // the jump.
    previousPose = btTransform(
        rotation, ToBullet(object.Position()) + quatRotate(rotation, ToBullet(Offset())));
    setCenterOfMassTransform(previousPose);
}

void Proxy::ShowPose(float fraction) const {
    const btTransform& pose = getWorldTransform();
    // Without interpolation the latest pose is shown, whatever the fraction.
    const float t = body->interpolate ? fraction : 1;
    const Quat rotation =
        Lerp(FromBullet(previousPose.getRotation()), FromBullet(pose.getRotation()), t);
    const Vec3 center = FromBullet(previousPose.getOrigin().lerp(pose.getOrigin(), t));
    collider.Object()->SetPose(center - rotation * Offset(), rotation);
}

void Proxy::BeginStep() {
    ForgetLastStep();
    setLinearVelocity(ToBullet(body->velocity));
    setAngularVelocity(ToBullet(body->angularVelocity));
}

void Proxy::Accelerate(double seconds, const Vec3& gravity) {
    const Vec3 weight = body->useGravity ? gravity * role.mass : Vec3(0);
    applyCentralImpulse(ToBullet(body->PendingForce() + weight) * seconds);
    applyTorqueImpulse(ToBullet(body->PendingTorque()) * seconds);
    // Dividing slows without ever reversing: drag 300 over 0.01 s leaves a quarter of the speed,
    // where a factor of 1 - 3 would turn it back.
    setLinearVelocity(getLinearVelocity() / (1 + body->drag * seconds));

    // Capped before solving: the steering torques would otherwise tear the joints apart.
    const btVector3 spin = getAngularVelocity() / (1 + body->angularDrag * seconds);
    const double rate = spin.length();
    const double limit = body->maxAngularVelocity;
    // The whole vector is scaled to keep its axis: a rate of 14 under a limit of 7 is halved.
    setAngularVelocity(rate > limit ? spin * (limit / rate) : spin);

    startPosition = getWorldTransform().getOrigin();
    startVelocity = getLinearVelocity();
}

void Proxy::EndStep() {
    body->velocity = FromBullet(getLinearVelocity());
    body->angularVelocity = FromBullet(getAngularVelocity());
}

}  // namespace kerfu
