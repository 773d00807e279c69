#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

class Body;
class ObjectPool;
class SoundSource;

/// A burning rock that the lava throws ahead of itself. It bursts when it lands, unless it is very
/// fast.
class BoulderFX : public Component, public ContactListener {
public:
    static void Declare(Fields<BoulderFX>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnContact(const Contact& contact) override;

    void InitBoulder(const Vec3& velocity);
    void Explode();

    /// One draw picks both, so that the pitch goes with the size.
    Vec2 boulderScaleRange = Vec2(1);
    Vec2 boulderPitchRange = Vec2(1);
    float lifeTime = 10;
    float volumeMin = 0;
    float volumeMax = 1;
    /// The speed at which it is loudest.
    float dampenVolumeAtVelocity = 1;
    float destroyFXInheritScale = 0.5f;
    Handle<ObjectPool> pool;

private:
    Handle<Body> rBody;
    Handle<SoundSource> sound;
    float startTime = 0;
};

}  // namespace kerfu
