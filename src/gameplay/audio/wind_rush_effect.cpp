/*
 * Maps the player's speed to the pitch and volume of a wind sound late in each frame. It also
 * stops the source in water and starts it again once the player is out.
 */
#include "gameplay/audio/wind_rush_effect.h"

#include "core/game_manager.h"
#include "core/util/marlok_math.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

KERFU_COMPONENT(WindRushEffect);

void WindRushEffect::Declare(Fields<WindRushEffect>& type) {
    type.Field("minWindPitch", &WindRushEffect::minWindPitch)
        .Field("maxWindPitch", &WindRushEffect::maxWindPitch)
        .Field("minWindVolume", &WindRushEffect::minWindVolume)
        .Field("maxWindVolume", &WindRushEffect::maxWindVolume)
        .Field("minMag", &WindRushEffect::minMag)
        .Field("maxMag", &WindRushEffect::maxMag);
}

void WindRushEffect::OnCreate() {
    mySource = Object()->Require<SoundSource>();
}

void WindRushEffect::OnLateUpdate() {
    PlayerController* player = PlayerController::instance;
    // Leaves the source just as it was, so a pause neither stops nor retunes it.
    if (GameManager::paused || !player) return;
    if (player->inWater) {
        mySource->Stop();
    } else if (!mySource->IsPlaying()) {
        mySource->Play();
    }
    const float speed = player->GetCurrentVelocityMagnitude();
    const auto bySpeed = [&](float slow, float fast) {
        return MarlokMath::NormalizeRangeValues(speed, minMag, maxMag, slow, fast);
    };
    // Only the pitch follows the time scale: with the defaults, speed 50 at half time scale gives
    // pitch 0.55 and volume 1.
    mySource->pitch = bySpeed(minWindPitch, maxWindPitch) * Time::Scale();
    mySource->volume = bySpeed(minWindVolume, maxWindVolume);
}

}  // namespace kerfu
