#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "gameplay/effects/fx_manager.h"

namespace kerfu {

class SoundSource;

/// Plays its object's sound source at every contact, as loud as the knock was hard.
class CollisionSound : public Component, public ContactListener {
public:
    static void Declare(Fields<CollisionSound>& type);

    void OnCreate() override;
    void OnContact(const Contact& contact) override;

    /// Shown for a knock faster than `impactFXMag`.
    FXManager::FXType fx = FXType::None;
    float impactFXMag = 1;
    float lowPitchRange = 0.5f;
    float highPitchRange = 1;
    /// Volume for each metre a second.
    float velToVol = 0.2f;

private:
    Handle<SoundSource> source;
};

}  // namespace kerfu
