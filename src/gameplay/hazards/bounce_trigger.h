#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "gameplay/effects/sounds.h"

namespace kerfu {

/// A pad that throws the player's doll toward a target, or along its forward axis.
class BounceTrigger : public Component, public ContactListener {
public:
    static inline Event<> onBounceTrigger;

    static void Declare(Fields<BounceTrigger>& type);

    void OnCreate() override;
    void OnContact(const Contact& contact) override;

    Handle<SceneObject> target;
    /// Metres per second added to the body that hit it.
    float bounceForce = 10;
    float minMassToTrigger = 10;
    SoundType soundEffect = SoundType::None;
    float soundEffectYieldTime = 1;

    /// That of the latest bounce.
    Vec3 forceDirection;

private:
    float nextSoundEffectTime = 0;
};

}  // namespace kerfu
