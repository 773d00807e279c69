/*
 * Bursts a prop when something on the doll layer touches it, through a trigger or a contact.
 * Evaluate decides whether it breaks and whether the player is slowed, then Destruct plays the
 * effects and switches the object or its hierarchy off. The isExploded flag holds off further
 * bursts until the component is enabled again.
 */
#include "gameplay/hazards/destructible_prop.h"

#include "core/game_manager.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/doll/driver.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/player/critical_body_part.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {
namespace {

constexpr float SPEED_PENALITY_DURATION = 0.3f;
constexpr float SPEED_KEPT_PER_STEP = 0.2f;
constexpr float DEBRIS_LIFT = 3;
constexpr float WEAKEST_BLAST = 0.1f;

// The cut is made per step, not per second, so the step length changes its strength. With steps of
// 0.02 s, 10 m/s falls to 2, then 0.4, then 0.08. Both bodies are slowed together, so that neither
// drags the other on.
Routine SpeedPenality() {
    for (float left = SPEED_PENALITY_DURATION; left > 0; left -= Time::FixedStep()) {
        co_await NextFixedStep();
        PlayerController::instance->playerRBody->velocity *= SPEED_KEPT_PER_STEP;
        PlayerController::instance->tuckSphereRBody->velocity *= SPEED_KEPT_PER_STEP;
    }
}

}  // namespace

KERFU_COMPONENT(DestructibleProp);

void EffectsSet::Declare(Fields<EffectsSet>& type) {
    type.Field("effect", &EffectsSet::effect)
        .Field("particleTint", &EffectsSet::particleTint)
        .Field("material", &EffectsSet::material)
        .Field("sound", &EffectsSet::sound)
        .Field("location", &EffectsSet::location)
        .Field("useTransformRotation", &EffectsSet::useTransformRotation);
}

void EffectsSet::Play(const Vec3& velocity) const {
    if (effect != FXType::None) {
        ParticleSystem* particles = FXManager::instance->CreateFX(
            effect, location->Position(), useTransformRotation ? Quat() : location->Rotation(),
            velocity);
        particles->startColor = particles->startColor * particleTint;
        if (material) particles->SetMaterial(material);
    }
    if (sound != SoundType::None) PlaySoundAt(sound, location);
}

void DestructibleProp::Declare(Fields<DestructibleProp>& type) {
    type.Field("solidOnCollision", &DestructibleProp::solidOnCollision)
        .Field("speedPenality", &DestructibleProp::speedPenality)
        .Field("disableSelf", &DestructibleProp::disableSelf)
        .Field("effects", &DestructibleProp::effects);
}

// Falls in a straight line with distance and stays at the floor beyond the range, which must be
// above zero. With a range of 10, a distance of 4 gives 0.6, while 9.5 and 50 both give 0.1.
float DestructibleProp::CalculateExplosionValue(const Vec3& source, const Vec3& target,
                                                float range) {
    return std::max(WEAKEST_BLAST, 1 - glm::distance(source, target) / range);
}

void DestructibleProp::Evaluate(const Collider& other) {
    if (isExploded || !IsOnDollLayer(other)) return;
    const bool shielded = AbilityManager::IsAbilityActive(AbilityType::PowerShield);
    // Returns before isExploded is set, so a later hit with the shield up can still break the
    // prop.
    if (solidOnCollision && !shielded) return;

    const Driver* doll = OwnerOrPilotOf(other);
    // An unshielded hit gets this far only if solidOnCollision is off, so speedPenality does
    // nothing on a solid prop.
    if (speedPenality && !shielded && doll && doll->IsSteeredByPlayer()) {
        // On the director, since this prop is about to be switched off.
        GameManager::instance->StartRoutine(SpeedPenality());
    }
    Destruct(other);
}

void DestructibleProp::Destruct(const Collider& other) {
    // Set before anything else, since several colliders of one doll can arrive in a row and only
    // the first may burst the prop.
    isExploded = true;
    const Body* body = other.AttachedBody();
    // Debris flies on with whatever hit the prop, plus a lift of 3 upward. A collider without a
    // body counts as standing still.
    const Vec3 velocity = (body ? body->velocity : Vec3(0)) + UP * DEBRIS_LIFT;
    for (const EffectsSet& set : effects) set.Play(velocity);
    (disableSelf ? Object() : parentObject.Get())->SetActive(false);
}

}  // namespace kerfu
