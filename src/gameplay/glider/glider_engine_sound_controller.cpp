/*
 * Drives the glider's looping sound in one of two modes, chosen in OnEnable by whether a
 * CaveScreenManager exists. In the cave the sound is on only while the glider tab is shown, at a
 * fixed pitch and volume. In play it follows bGliderActive, and its pitch is set each frame from
 * the player's speed.
 */
#include "gameplay/glider/glider_engine_sound_controller.h"

#include "core/util/marlok_math.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/player/player_controller.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/home_screen.h"

namespace kerfu {
namespace {

bool GliderTabIsShown() {
    return HomeScreen::instance && HomeScreen::instance->screenIndex == HomeScreen::Tab::Glider;
}

}  // namespace

KERFU_COMPONENT(GliderEngineSoundController);

void GliderEngineSoundController::Declare(Fields<GliderEngineSoundController>& type) {
    using Self = GliderEngineSoundController;
    type.Field("uiPitch", &Self::uiPitch)
        .Field("uiVolume", &Self::uiVolume)
        .Field("minMag", &Self::minMag)
        .Field("maxMag", &Self::maxMag)
        .Field("gamePitchMin", &Self::gamePitchMin)
        .Field("gamePitchMax", &Self::gamePitchMax)
        .Field("gameVolume", &Self::gameVolume)
        .Field("changeRate", &Self::changeRate);
}

void GliderEngineSoundController::OnCreate() {
    sound = Object()->Require<SoundSource>();
    // May find nothing for a glider on display; the handle is read only outside the cave.
    glider = Object()->GetInParents<GliderController>();
}

void GliderEngineSoundController::OnEnable() {
    gameIsInCave = CaveScreenManager::instance != nullptr;
    if (!gameIsInCave) {
        sound->volume = gameVolume;
    } else if (GliderTabIsShown()) {
        sound->pitch = uiPitch;
        sound->volume = uiVolume;
    }
}

void GliderEngineSoundController::OnLateUpdate() {
    if (gameIsInCave) {
        // The mode is kept from OnEnable, so the manager may be gone by now; the sound then stays
        // enabled.
        sound->SetEnabled(!CaveScreenManager::instance || GliderTabIsShown());
        return;
    }
    sound->SetEnabled(glider->bGliderActive);
    if (!glider->bGliderActive) return;
    const float speed = PlayerController::instance->GetCurrentVelocityMagnitude();
    const float smoothed = Lerp(std::exchange(lastMag, speed), speed, Time::Delta() * changeRate);
    // Scaling by time lets the sound drop in slow motion: a pitch of 0.8 at half speed plays at
    // 0.4.
    sound->pitch = Time::Scale() * MarlokMath::NormalizeRangeValues(smoothed, minMag, maxMag,
                                                                    gamePitchMin, gamePitchMax);
}

}  // namespace kerfu
