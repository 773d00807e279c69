/*
 * Drives a light's intensity and a glow's scale from one noise value per update, so that both
 * swell and shrink together. OnCreate records the authored values, and updates multiply those and
 * not the last result, so the flicker can't drift.
 */
#include "gameplay/ambient/torch_flicker.h"

#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/render/light.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

constexpr float NOISE_ROWS = 65535;

}  // namespace

KERFU_COMPONENT(TorchFlicker);

void TorchFlicker::Declare(Fields<TorchFlicker>& type) {
    type.Field("frequency", &TorchFlicker::frequency)
        .Field("minIntensity", &TorchFlicker::minIntensity)
        .Field("maxIntensity", &TorchFlicker::maxIntensity)
        .Field("minGlowScale", &TorchFlicker::minGlowScale)
        .Field("maxGlowScale", &TorchFlicker::maxGlowScale);
}

void TorchFlicker::OnCreate() {
    myLight = Object()->GetInChildren<Light>();
    glow = Object()->Require("Glow");
    startLightIntensity = myLight->intensity;
    initGlowScale = glow->LocalScale();
    // Torches share one clock, so without a row of its own each torch of the same frequency would
    // flicker in unison.
    noiseRow = Random::Range(0.0f, NOISE_ROWS);
}

void TorchFlicker::OnUpdate() {
    const float flame = PerlinNoise(noiseRow, Time::Now() * frequency);
    // With the default limits, both 1, the light holds its authored intensity and the glow alone
    // flickers.
    myLight->intensity = startLightIntensity * Lerp(minIntensity, maxIntensity, flame);
    glow->SetLocalScale(initGlowScale * Lerp(minGlowScale, maxGlowScale, flame));
}

}  // namespace kerfu
