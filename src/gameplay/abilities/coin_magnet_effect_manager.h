#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

class SoundSource;

/// The field around the doll that draws coins in while the magnet runs.
class CoinMagnetEffectManager : public Component, public TriggerListener {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ToggleCoinMagnet(bool on);

    bool active = false;
    Handle<Collider> fxCollider;
    Handle<SceneObject> fxObject;
    Handle<SoundSource> sfx;
};

}  // namespace kerfu
