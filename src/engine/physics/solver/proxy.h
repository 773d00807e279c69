#pragma once

#include <memory>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace kerfu {

/// An enabled collider as the solver knows it.
class Proxy final : public btRigidBody {
public:
    /// What decides the pairs it takes part in. A change means leaving and rejoining the world.
    struct Role {
        /// Of a body that the simulation moves; otherwise 0.
        float mass = 0;
        bool collides = false;
        int layer = 0;
        Vec3 scale;

        bool Matches(const Role& other) const;
        /// Whether the solver has any use for it: it moves it, or it may touch or be hit. A
        /// shape that only follows a driven object, touching nothing, stays out of the world.
        bool NeedsWorld() const { return mass > 0 || collides; }
    };

    Proxy(Collider& collider, uint64_t id);

    static const Proxy& Of(const btCollisionObject* object) {
        return *static_cast<const Proxy*>(object);
    }
    static const Proxy& Of(const btBroadphaseProxy* entry) {
        return Of(static_cast<const btCollisionObject*>(entry->m_clientObject));
    }

    bool IsDynamic() const { return role.mass > 0; }
    bool IsSolid() const { return role.collides && !trigger; }
    bool IsInWorld() const { return getBroadphaseHandle() != nullptr; }
    bool HasRole() const { return shape != nullptr; }
    /// From the object's origin to the shape's centre, along the object's axes.
    Vec3 Offset() const { return collider.center * role.scale; }

    void FindBody();
    Role WantedRole() const;
    /// Only while it is out of the world.
    void TakeRole(const Role& newRole);

    void ReadPose();
    void ForgetLastStep() { previousPose = getWorldTransform(); }
    /// Moves the object to that far between the last two steps.
    void ShowPose(float fraction) const;

    // For dynamic proxies, in this order.
    void BeginStep();
    /// Applies forces, drag and the spin limit ahead of an inner step.
    void Accelerate(double seconds, const Vec3& gravity);
    void EndStep();

    Collider& collider;
    /// Rises with every proxy made: an order that is the same in every run.
    const uint64_t id;
    const bool trigger;
    Handle<Body> body;
    /// It gives `body` its shape, rather than just following it.
    bool isBodyShape = false;
    bool moved = false;
    Role role;
    double innerRadius = 0;
    /// As they were before the current inner step.
    btVector3 startPosition = {0, 0, 0};
    btVector3 startVelocity = {0, 0, 0};

private:
    std::shared_ptr<btCollisionShape> shape;
    btTransform previousPose;
};

}  // namespace kerfu
