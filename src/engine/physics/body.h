#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Lets the simulation move an object. Its shape and centre of mass are those of the first solid
/// collider on the same object; other colliders on and below the object just follow it.
///
/// Writing the object's transform moves the body there at once.
class Body : public Component {
public:
    static void Declare(Fields<Body>& type);

    /// Forces and torques act at the centre of mass, throughout the next physics step.
    void AddForce(const Vec3& force) { pendingForce += force; }
    void AddTorque(const Vec3& torque) { pendingTorque += torque; }
    void AddLocalTorque(const Vec3& torque) { AddTorque(Object()->Rotation() * torque); }

    /// What has been added since the last step.
    const Vec3& PendingForce() const { return pendingForce; }
    const Vec3& PendingTorque() const { return pendingTorque; }
    void ClearForces() { pendingForce = pendingTorque = Vec3(0); }

    Vec3 LocalCenterOfMass() const;
    Vec3 CenterOfMass() const;

    float mass = 1;
    /// Rates per second at which movement and spin die away.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Radians per second.
    float maxAngularVelocity = 7;
    bool useGravity = true;
    /// Moved by its transform alone. Its velocities are kept, but have no effect.
    bool kinematic = false;
    /// Off: no contacts, no triggers, and rays pass through.
    bool detectCollisions = true;
    /// Shows the body between its last two steps, so that it moves smoothly at any frame rate.
    bool interpolate = false;

    Vec3 velocity;
    /// Radians per second about the world's axes.
    Vec3 angularVelocity;

private:
    Vec3 pendingForce;
    Vec3 pendingTorque;
};

}  // namespace kerfu
