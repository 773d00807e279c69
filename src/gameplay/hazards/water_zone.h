#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

/// A water surface that ripples and splashes when a doll or a glider breaks it.
class WaterZone : public Component, public TriggerListener {
public:
    static void Declare(Fields<WaterZone>& type);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void CreateSplash(const Vec3& point);

    /// Gives the ripples their height, and the sound its place.
    Handle<SceneObject> surfacePoint;
    float splashDelay = 0.1f;
    float surfaceYOffset = 0.05f;

private:
    float nextSplash = 0;
};

/// A ring of ripples that are used in turn. Their template switches itself off after playing.
class WaterRipplePool : public Component {
public:
    static inline Handle<WaterRipplePool> instance;

    static void Declare(Fields<WaterRipplePool>& type);

    void OnCreate() override;

    void CreateRipple(const Vec3& position, const Quat& rotation = {});

    Handle<SceneObject> ripplePrefab;
    int numRipples = 1;

private:
    std::vector<Handle<SceneObject>> ripplePool;
    size_t rippleIndex = 0;
};

}  // namespace kerfu
