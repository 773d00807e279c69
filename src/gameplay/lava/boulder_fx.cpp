/*
 * Carries a pooled boulder from launch to burst. OnEnable starts its clock, InitBoulder gives it
 * motion, size and pitch, and OnUpdate fits its volume to its speed. A slow enough contact or the
 * end of lifeTime leads to Explode, which hands the object back to the pool. Explode uses pool
 * unchecked, so it must be set before then.
 */
#include "gameplay/lava/boulder_fx.h"

#include "core/pool/object_pool.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/scene/fields.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/effects/sounds.h"

namespace kerfu {
namespace {

// Above this squared speed, about 55 m/s, a boulder bounces on.
constexpr float MIN_DESTROY_VELOCITY = 3000;
constexpr float MAX_TORQUE = 20;

}  // namespace

KERFU_COMPONENT(BoulderFX);

void BoulderFX::Declare(Fields<BoulderFX>& type) {
    type.Field("boulderScaleRange", &BoulderFX::boulderScaleRange)
        .Field("boulderPitchRange", &BoulderFX::boulderPitchRange)
        .Field("lifeTime", &BoulderFX::lifeTime)
        .Field("volumeMin", &BoulderFX::volumeMin)
        .Field("volumeMax", &BoulderFX::volumeMax)
        .Field("dampenVolumeAtVelocity", &BoulderFX::dampenVolumeAtVelocity)
        .Field("destroyFXInheritScale", &BoulderFX::destroyFXInheritScale);
}

void BoulderFX::OnCreate() {
    rBody = Object()->Require<Body>();
    sound = Object()->Require<SoundSource>();
}

void BoulderFX::OnEnable() {
    // Here and not in OnCreate, so that each enabling starts a full lifeTime.
    startTime = Time::Now();
}

void BoulderFX::InitBoulder(const Vec3& velocity) {
    rBody->velocity = velocity;
    // One draw fills all three components, so the torque's axis is always the diagonal and only
    // its sense and strength vary.
    rBody->AddTorque(Vec3(Random::Range(-MAX_TORQUE, MAX_TORQUE)));
    const float size = Random::Value();
    Object()->SetLocalScale(Vec3(Lerp(boulderScaleRange.x, boulderScaleRange.y, size)));
    sound->pitch = Lerp(boulderPitchRange.x, boulderPitchRange.y, size);
}

void BoulderFX::OnUpdate() {
    // The blend grows with the square of the speed: at half of dampenVolumeAtVelocity it is 0.25,
    // a quarter of the way from volumeMin to volumeMax.
    sound->volume =
        Lerp(volumeMin, volumeMax, LengthSquared(rBody->velocity / dampenVolumeAtVelocity));
    if (Time::Now() - startTime > lifeTime) Explode();
}

void BoulderFX::OnContact(const Contact& /*contact*/) {
    // Both sides are squared speeds: 50 m/s gives 2500 and bursts, while 60 m/s gives 3600 and
    // doesn't.
    if (LengthSquared(rBody->velocity) < MIN_DESTROY_VELOCITY) Explode();
}

void BoulderFX::Explode() {
    PlaySoundAt(SoundType::DistantExplosion, Object());
    const Vec3 velocity = rBody->velocity * destroyFXInheritScale;
    FXManager::instance->CreateFX(FXType::BoulderDestroy, Object()->Position(),
                                  LookRotation(velocity), velocity);
    // Comes last, since the sound and the effect still need this object's place and velocity.
    pool->ReleaseObject(Object());
}

}  // namespace kerfu
