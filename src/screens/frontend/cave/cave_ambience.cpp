/*
 * Sets the camera's field of view from its aspect ratio on each update and, in a separate
 * component, plays a drip sound at random pitches and intervals.
 */
#include "screens/frontend/cave/cave_ambience.h"

#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(CaveAspectRatioFOV);
KERFU_COMPONENT(CaveDripSound);

void CaveAspectRatioFOV::Declare(Fields<CaveAspectRatioFOV>& type) {
    type.Field("defaultFOV", &CaveAspectRatioFOV::defaultFOV)
        .Field("fourThreeFOV", &CaveAspectRatioFOV::fourThreeFOV)
        .Field("sixteenNine", &CaveAspectRatioFOV::sixteenNine);
}

void CaveAspectRatioFOV::OnUpdate() {
    auto& camera = *Object()->Require<Camera>();
    // Compared in whole hundredths, since 16:9 is 1.7778, just under the 1.78 of `sixteenNine`:
    // both round to 178, so it counts as wide, while 4:3 gives 133 and is narrow.
    const bool isNarrow = RoundToInt(camera.Aspect() * 100) < RoundToInt(sixteenNine * 100);
    camera.fieldOfView = isNarrow ? fourThreeFOV : defaultFOV;
}

void CaveDripSound::Declare(Fields<CaveDripSound>& type) {
    type.Field("minPitch", &CaveDripSound::minPitch)
        .Field("maxPitch", &CaveDripSound::maxPitch)
        .Field("minDelay", &CaveDripSound::minDelay)
        .Field("maxDelay", &CaveDripSound::maxDelay);
}

void CaveDripSound::OnUpdate() {
    if (Time::Now() <= nextDrip) return;
    auto& source = *Object()->Require<SoundSource>();
    source.pitch = Random::Range(minPitch, maxPitch);
    source.Play();
    ScheduleDrip();
}

void CaveDripSound::ScheduleDrip() {
    // With the defaults, 1 to 2 seconds from now; OnCreate calls this too, so the first drip also
    // waits.
    nextDrip = Time::Now() + Random::Range(minDelay, maxDelay);
}

}  // namespace kerfu
