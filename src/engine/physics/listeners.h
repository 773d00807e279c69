#pragma once

#include "engine/math/vector.h"

namespace kerfu {

class Collider;

// A component inherits these to hear of the colliders on its object and, on a body, of all the
// colliders that follow that body. They are called after each physics step, while it is enabled.

class TriggerListener {
public:
    /// Both sides hear of it: the trigger and what entered it.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Also when the other side was switched off or its body stopped detecting collisions.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct Contact {
    Collider* other = nullptr;
    Vec3 point;
    /// Points away from the other collider.
    Vec3 normal;
    /// The other's velocity less the listener's, just before they met.
    Vec3 relativeVelocity;
};

class ContactListener {
public:
    /// Two solid colliders began to touch, at least one of them moved by the simulation.
    virtual void OnContact(const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

}  // namespace kerfu
