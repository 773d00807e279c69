/*
 * Raises an effect where this object strikes a dusty layer hard enough, and passes the same type,
 * place, rotation and drift to the replay. Separately, it can switch a limb controller off for a
 * while; OnUpdate polls the timer that switches it back on.
 */
#include "gameplay/effects/impact_effect.h"

#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "gameplay/doll/random_limb_torque.h"
#include "gameplay/effects/fx_manager.h"
#include "replay/brasken_replay_manager.h"

namespace kerfu {

KERFU_COMPONENT(ImpactEffect);

void ImpactEffect::Declare(Fields<ImpactEffect>& type) {
    type.Field("fxType", &ImpactEffect::fxType)
        .Field("impactFXMagnitude", &ImpactEffect::impactFXMagnitude)
        .Field("FXRate", &ImpactEffect::FXRate)
        .Field("inheritVelocity", &ImpactEffect::inheritVelocity)
        .Field("inheritVelocityScale", &ImpactEffect::inheritVelocityScale)
        .Field("inverseNormal", &ImpactEffect::inverseNormal)
        .Field("RLTController", &ImpactEffect::RLTController)
        .Field("limbInactiveTime", &ImpactEffect::limbInactiveTime);
}

void ImpactEffect::OnContact(const Contact& contact) {
    static const LayerMask DUSTY = LayerMask::Of({"Ground", "Destructible", "DestructibleSmall"});
    // The comparisons are strict: with a threshold of 1, an impact at exactly 1 raises nothing.
    if (!DUSTY.Contains(contact.other->Object()->Layer()) || Time::Now() <= nextFXEmitTime ||
        glm::length(contact.relativeVelocity) <= impactFXMagnitude || !FXManager::instance) {
        return;
    }
    nextFXEmitTime = Time::Now() + FXRate;

    const Quat rotation = FromToRotation(inverseNormal ? -UP : UP, contact.normal);
    ParticleSystem* system = FXManager::instance->CreateFX(fxType, contact.point, rotation);
    // Without a system nothing is recorded either, so the replay holds no effect that failed to
    // play here.
    if (!system) return;
    const Vec3 drift =
        inheritVelocity ? Object()->Require<Body>()->velocity * inheritVelocityScale : Vec3(0);
    FXManager::ApplyInheritedVelocityToParticleSystem(*system, drift);
    BraskenReplayManager::SpawnFx(fxType, contact.point, rotation, drift);
}

void ImpactEffect::DisableLimbController() {
    if (!RLTController) return;
    RLTController->SetEnabled(false);
    // A repeated call moves the deadline: calls at 1.0 and 1.3 with a pause of 0.5 end the rest
    // after 1.8.
    timeToEnable = Time::Now() + limbInactiveTime;
}

void ImpactEffect::CheckLimbController() {
    if (!timeToEnable || Time::Now() <= *timeToEnable) return;
    // Cleared first, so the controller is enabled once per rest and not again on each update.
    timeToEnable.reset();
    if (RLTController) RLTController->SetEnabled(true);
}

}  // namespace kerfu
