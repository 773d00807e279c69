#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

class ParticleSystem;

/// The bubble around the shielded doll, which bounces it off lava.
class ShieldEffectManager : public Component, public TriggerListener {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ToggleShield(bool on);

    bool active = false;
    Handle<Collider> fxCollider;
    Handle<ParticleSystem> fxObject;
};

}  // namespace kerfu
