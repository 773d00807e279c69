#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "gameplay/effects/fx_type.h"

namespace kerfu {

/// Plays an effect where a body hits, enters or leaves it: leaves flying out of a bush.
class FXTrigger : public Component, public TriggerListener, public ContactListener {
public:
    static void Declare(Fields<FXTrigger>& type);

    void OnContact(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    FXType enter = FXType::None;
    FXType exit = FXType::None;
    FXType collide = FXType::None;
    /// It also rustles.
    bool sound = false;
    /// The shortest time between two effects of a hit, and between two sounds.
    float maxFXRate = 0.25f;
    float maxSoundRate = 0.25f;

private:
    void Play(FXType type, const Collider& other, const Vec3& direction);
    void Rustle(const Collider& other);

    float nextFX = 0;
    float nextSound = 0;
};

}  // namespace kerfu
