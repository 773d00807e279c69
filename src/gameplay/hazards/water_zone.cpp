/*
 * Shows a ripple and plays a splash where something on the doll layer enters the water, at a
 * limited rate. WaterZone slides its surfacePoint to the spot and asks the shared WaterRipplePool
 * for a ripple there, so the pool must be created before the first splash.
 */
#include "gameplay/hazards/water_zone.h"

#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "gameplay/effects/sounds.h"
#include "gameplay/player/critical_body_part.h"

namespace kerfu {

KERFU_COMPONENT(WaterZone);
KERFU_COMPONENT(WaterRipplePool);

void WaterZone::Declare(Fields<WaterZone>& type) {
    type.Field("surfacePoint", &WaterZone::surfacePoint)
        .Field("splashDelay", &WaterZone::splashDelay)
        .Field("surfaceYOffset", &WaterZone::surfaceYOffset);
}

void WaterZone::OnCreate() {
    // Done once. Later splashes move the point only within its plane, so this height is kept.
    surfacePoint->SetPosition(surfacePoint->Position() + surfacePoint->Up() * surfaceYOffset);
}

void WaterZone::OnTriggerEnter(Collider& other) {
    if (IsOnDollLayer(other) && Time::Now() > nextSplash) CreateSplash(other.Object()->Position());
}

void WaterZone::CreateSplash(const Vec3& point) {
    // Along the surface, which on a river is not level.
    const Vec3 surface = surfacePoint->Position();
    // Drops the part of the offset along the up axis. With up (0, 1, 0), a surface point at (0, 2,
    // 0) and a hit at (3, 5, 1) give (3, 2, 1). The ripple and the sound both read the moved
    // point, so this comes first.
    surfacePoint->SetPosition(surface + ProjectOnPlane(point - surface, surfacePoint->Up()));
    WaterRipplePool::instance->CreateRipple(surfacePoint->Position(), surfacePoint->Rotation());
    PlaySoundAt(SoundType::WaterSplash, surfacePoint);
    nextSplash = Time::Now() + splashDelay;
}

void WaterRipplePool::Declare(Fields<WaterRipplePool>& type) {
    type.Field("ripplePrefab", &WaterRipplePool::ripplePrefab)
        .Field("numRipples", &WaterRipplePool::numRipples);
}

void WaterRipplePool::OnCreate() {
    instance = this;
    SceneObject* holder = SceneObject::Create("Ripple_Pool");
    for (int i = 0; i < numRipples; ++i) ripplePool.emplace_back(Instantiate(ripplePrefab, holder));
}

void WaterRipplePool::CreateRipple(const Vec3& position, const Quat& rotation) {
    // An empty pool makes at() throw, so numRipples must be at least 1.
    SceneObject& ripple = *ripplePool.at(rippleIndex);
    // With three ripples the index runs 0, 1, 2, 0, so a fourth splash takes over the first ripple
    // even if it is still playing.
    rippleIndex = (rippleIndex + 1) % ripplePool.size();
    ripple.SetPose(position, rotation);
    ripple.SetActive(true);
}

}  // namespace kerfu
