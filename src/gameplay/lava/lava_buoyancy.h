#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

class Body;

/// Bears up the bodies in its trigger, so that a burning doll stays in sight. A solid crust would
/// squeeze the limbs against the ground.
class LavaBuoyancy : public Component, public TriggerListener {
public:
    static void Declare(Fields<LavaBuoyancy>& type);

    void OnDisable() override { afloat.clear(); }
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Along its object's up axis.
    float surfaceHeight = 0;

private:
    /// A body that is in several of its triggers is listed as often.
    std::vector<Handle<Body>> afloat;
};

}  // namespace kerfu
