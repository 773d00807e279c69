/*
 * Rescales a sound source's pitch by the game's time scale at each update.
 */
#include "gameplay/audio/time_scale_pitch.h"

#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(TimeScalePitch);

void TimeScalePitch::OnCreate() {
    source = Object()->Require<SoundSource>();
    // Kept apart so that the scaling doesn't compound from frame to frame.
    startPitch = source->pitch;
}

void TimeScalePitch::OnUpdate() {
    source->pitch = startPitch * Time::Scale();
}

}  // namespace kerfu
