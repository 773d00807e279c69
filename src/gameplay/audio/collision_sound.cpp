/*
 * Turns each reported contact into a sound on the object's own source, with a random pitch and a
 * volume proportional to speed, and shows an effect for the harder ones.
 */
#include "gameplay/audio/collision_sound.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(CollisionSound);

void CollisionSound::Declare(Fields<CollisionSound>& type) {
    type.Field("fx", &CollisionSound::fx)
        .Field("impactFXMag", &CollisionSound::impactFXMag)
        .Field("lowPitchRange", &CollisionSound::lowPitchRange)
        .Field("highPitchRange", &CollisionSound::highPitchRange)
        .Field("velToVol", &CollisionSound::velToVol);
}

void CollisionSound::OnCreate() {
    source = Object()->Require<SoundSource>();
}

void CollisionSound::OnContact(const Contact& contact) {
    const float speed = glm::length(contact.relativeVelocity);
    // Only the effect waits for this threshold; slower knocks are still heard. Without a manager
    // the effect is skipped.
    if (speed > impactFXMag && fx != FXType::None && FXManager::instance) {
        FXManager::instance->CreateFX(fx, contact.point, Quat());
    }
    source->pitch = Random::Range(lowPitchRange, highPitchRange);
    // By default 5 metres a second gives a volume of 1.
    source->volume = speed * velToVol;
    source->Play();
}

}  // namespace kerfu
