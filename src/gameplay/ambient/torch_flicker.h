#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Light;

/// Makes a light, and the child "Glow", flicker like a flame.
class TorchFlicker : public Component {
public:
    static void Declare(Fields<TorchFlicker>& type);

    void OnCreate() override;
    void OnUpdate() override;

    float frequency = 8;
    /// As shares of the authored intensity and size.
    float minIntensity = 1;
    float maxIntensity = 1;
    float minGlowScale = 0.9f;
    float maxGlowScale = 1.1f;

private:
    Handle<Light> myLight;
    Handle<SceneObject> glow;
    float startLightIntensity = 1;
    Vec3 initGlowScale;
    float noiseRow = 0;
};

}  // namespace kerfu
