/*
 * Shows a bubble around the player while the power shield is on, and bounces the player off lava
 * that touches its trigger. The end is gradual: the collider goes off at once, but particles
 * already in the air live on until OnUpdate finds the system stopped and empty and deactivates its
 * object.
 */
#include "gameplay/abilities/shield_effect_manager.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {
namespace {

// What is left of the bubble hurries away, so that nobody trusts a shield that has ended.
constexpr float DISABLE_SPEED_MULTIPLIER = 3;

}  // namespace

KERFU_COMPONENT(ShieldEffectManager);

void ShieldEffectManager::OnCreate() {
    fxCollider = Object()->Require<Collider>();
    fxCollider->SetEnabled(false);
    fxObject = Object()->Require<ParticleSystem>("FX");
}

void ShieldEffectManager::OnEnable() {
    ListenWhileEnabled(Ability::onAbilityStatusChanged, [this](AbilityType type, bool on) {
        if (type == AbilityType::PowerShield) ToggleShield(on);
    });
}

void ShieldEffectManager::ToggleShield(bool on) {
    active = on;
    // The last shield's end left the speed at 3, so a new one has to set it back to 1.
    fxObject->simulationSpeed = on ? 1 : DISABLE_SPEED_MULTIPLIER;
    if (on) {
        Object()->SetPosition(PlayerController::instance->playerXForm->Position());
        fxObject->Object()->SetActive(true);
        fxObject->Play();
    } else {
        fxObject->Stop();
    }
    fxCollider->SetEnabled(on);
}

void ShieldEffectManager::OnUpdate() {
    // This tests the effect's object and not the active flag, so that a fading bubble still
    // follows the player.
    if (!fxObject->Object()->IsActiveSelf()) return;
    // Both tests are needed, since a stopped system can still hold live particles.
    if (!fxObject->IsPlaying() && fxObject->Particles().empty()) {
        fxObject->Object()->SetActive(false);
        return;
    }
    Object()->SetPosition(PlayerController::instance->playerXForm->Position());
    if (const Camera* camera = Camera::Main()) Object()->LookAt(camera->Object()->Position());
}

void ShieldEffectManager::OnTriggerEnter(Collider& other) {
    if (!active || other.Object()->Tag() != "Lava") return;
    PlayerController::instance->LavaBounce();
    FXManager::instance->CreateFX(FXType::ShieldDeflect, Object()->Position() - UP,
                                  LookRotation(-UP, FORWARD));
}

}  // namespace kerfu
