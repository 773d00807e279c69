/*
 * Holds the stars at a set height above the head they were given and, once the player is dead,
 * runs a routine that brings their sound from full volume to silence.
 */
#include "gameplay/doll/dizzy_stars.h"

#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

KERFU_COMPONENT(DizzyStars);

void DizzyStars::Declare(Fields<DizzyStars>& type) {
    type.Field("head", &DizzyStars::head)
        .Field("offset", &DizzyStars::offset)
        .Field("fadeTime", &DizzyStars::fadeTime);
}

void DizzyStars::OnUpdate() {
    if (head) Object()->SetPosition(head->Position() + UP * offset);
    if (!soundFaded && PlayerController::instance && PlayerController::instance->dead) {
        StartRoutine(FadeSound());
    }
}

Routine DizzyStars::FadeSound() {
    // Set before the first wait, so that updates during the fade don't start another.
    soundFaded = true;
    const Handle<SoundSource> sound = Object()->Require<SoundSource>();
    for (float time = 0; time < fadeTime; time += Time::Delta()) {
        sound->volume = 1 - time / fadeTime;
        co_await NextFrame();
    }
    // The loop stops short of silence: with a `fadeTime` of 1 and frames of 0.4 it sets 1, 0.6 and
    // 0.2.
    sound->volume = 0;
}

}  // namespace kerfu
