/*
 * Moves the source's volume toward silence while a listed source plays, and toward its original
 * level otherwise. OnCreate keeps that level in fullVolume, which sets both the goal and the pace
 * in OnUpdate.
 */
#include "gameplay/audio/background_music.h"

#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

constexpr float FADE_OUT_SECONDS = 0.2f;
constexpr float FADE_IN_SECONDS = 1.5f;

}  // namespace

KERFU_COMPONENT(BackgroundMusic);

void BackgroundMusic::Declare(Fields<BackgroundMusic>& type) {
    type.Field("yieldsTo", &BackgroundMusic::yieldsTo)
        .Field("yieldsForGood", &BackgroundMusic::yieldsForGood);
}

void BackgroundMusic::OnCreate() {
    source = Object()->Require<SoundSource>();
    // Starting from zero makes the music fade in the first time too.
    fullVolume = std::exchange(source->volume, 0.0f);
}

void BackgroundMusic::OnUpdate() {
    const bool othersPlay = std::ranges::any_of(
        yieldsTo, [](const SoundSource* other) { return other && other->IsPlaying(); });
    hasYielded = hasYielded || othersPlay;
    const bool yielding = othersPlay || (yieldsForGood && hasYielded);
    // Scaled by fullVolume so that a whole fade takes the same time at different levels: 0.5 falls
    // by 2.5 a second and is gone in 0.2 seconds.
    const float rate = fullVolume / (yielding ? FADE_OUT_SECONDS : FADE_IN_SECONDS);
    // Unscaled time lets a fade go on while the game is slowed or stopped.
    source->volume =
        MoveTowards(source->volume, yielding ? 0 : fullVolume, rate * Time::UnscaledDelta());
    // Faded out for good, it is stopped: a silent stream would still be read and mixed.
    if (yieldsForGood && hasYielded && source->volume == 0 && source->IsPlaying()) source->Stop();
}

}  // namespace kerfu
