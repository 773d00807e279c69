#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

class BoxCollider;

/// A box of water that flows along its forward axis. A glider that touches it goes down.
class WaterVolume : public Component, public TriggerListener {
public:
    static void Declare(Fields<WaterVolume>& type);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool Contains(const Vec3& point) const;
    Vec3 Current() const { return Object()->Forward() * currentForce; }

    /// Newtons on each floating body.
    float currentForce = 0;

private:
    Handle<BoxCollider> waterCollider;
};

}  // namespace kerfu
