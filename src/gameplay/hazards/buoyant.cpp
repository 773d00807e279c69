/*
 * Pushes a body about with water and whirlpool forces in each fixed step. WaterVolume reports
 * entry and exit, and WhirlPoolZone sets or clears myWhirlPool. OnFixedUpdate reads that state,
 * picks the drag, and adds forces only while the body is in water, so a whirlpool has no pull on
 * one that is out of it.
 */
#include "gameplay/hazards/buoyant.h"

#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/effects/sounds.h"
#include "gameplay/hazards/flammable.h"
#include "gameplay/hazards/water_volume.h"
#include "gameplay/hazards/whirl_pool_zone.h"
#include "gameplay/player/critical_body_part.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

KERFU_COMPONENT(Buoyant);

void Buoyant::Declare(Fields<Buoyant>& type) {
    type.Field("doPFX", &Buoyant::doPFX)
        .Field("doSFX", &Buoyant::doSFX)
        .Field("waterDrag", &Buoyant::waterDrag)
        .Field("force", &Buoyant::force)
        .Field("bubbles", &Buoyant::bubbles)
        .Field("roll", &Buoyant::roll)
        .Field("rollTorque", &Buoyant::rollTorque)
        .Field("minRollTime", &Buoyant::minRollTime)
        .Field("maxRollTime", &Buoyant::maxRollTime);
}

void Buoyant::OnCreate() {
    rBody = Object()->Get<Body>();
    // The other methods use rBody unchecked, so an object without a body is switched off here.
    if (!rBody) {
        Object()->SetActive(false);
        return;
    }
    startDrag = rBody->drag;
    flammable = Object()->GetInChildren<Flammable>();
}

void Buoyant::EnterWater(WaterVolume& water) {
    Splash();
    inWater = true;
    myWater = &water;
    if (bubbles && !bubbles->IsPlaying()) bubbles->Play();
    if (flammable && flammable->onFire) flammable->Extinguish();
}

void Buoyant::ExitWater(const WaterVolume& water) {
    // Volumes can overlap: if the body enters B before it leaves A, myWater is already B, and the
    // exit from A must not end the floating.
    if (myWater != &water) return;
    inWater = false;
    if (bubbles) bubbles->Stop();
    Splash();
}

void Buoyant::Splash() const {
    if (doPFX) {
        FXManager::instance->CreateFX(FXType::SmallWaterSplash, Object()->Position(), Quat(),
                                      rBody->velocity);
    }
    if (doSFX) PlaySoundAt(SoundType::WaterSplash, Object());
}

void Buoyant::OnFixedUpdate() {
    // Water that is switched off tells nobody that they have left it.
    if (inWater && !(myWater && myWater->IsActiveAndEnabled())) inWater = false;
    // Set before the early return, so that the starting drag comes back once the body is out of
    // the water.
    rBody->drag = inWater ? waterDrag : startDrag;
    if (!inWater) return;
    AddWaterForces();
    if (myWhirlPool) AddWhirlPoolForces();
}

void Buoyant::AddWaterForces() {
    // Lift and current stop once the object's origin is outside the box, even if its collider
    // still touches the water. This keeps it from being pushed up clear of the surface.
    if (myWater->Contains(Object()->Position())) rBody->AddForce(UP * force + myWater->Current());
    if (roll) Roll();
}

void Buoyant::Roll() {
    // With the default times, the torque changes sign every 1 to 2 seconds.
    if (Time::Now() > nextRoll) {
        nextRoll = Time::Now() + Random::Range(minRollTime, maxRollTime);
        rollTorque = -rollTorque;
    }
    rBody->AddLocalTorque(UP * rollTorque);
}

void Buoyant::AddWhirlPoolForces() {
    const Vec3 position = Object()->Position();
    rBody->AddForce(myWhirlPool->PullAt(position));
    // Other floating bodies are pulled in as well, but only a live player's collider leads to a
    // death.
    if (myWhirlPool->Drowns(position) && IsLivePlayer(*Object()->Require<Collider>())) {
        PlayerController::instance->KillPlayer(DeathType::Drowned, "Fish Food!");
    }
}

}  // namespace kerfu
