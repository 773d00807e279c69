/*
 * Ties two visual effects to the player's speed, which they read afresh in their updates.
 * StreakController plays particles above a threshold and scales their length and opacity with
 * speed. TuckTrailController lengthens a trail during a fast tuck and shortens it once the tuck
 * ends.
 */
#include "gameplay/ambient/speed_effects.h"

#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/scene/fields.h"
#include "gameplay/player/player_controller.h"
#include "replay/brasken_replay_manager.h"
#include "screens/run/tutorial/tutorial_controller.h"

namespace kerfu {

KERFU_COMPONENT(StreakController);
KERFU_COMPONENT(TuckTrailController);

void StreakController::Declare(Fields<StreakController>& type) {
    type.Field("minMagStart", &StreakController::minMagStart)
        .Field("maxMagEnd", &StreakController::maxMagEnd)
        .Field("maxAlpha", &StreakController::maxAlpha)
        .Field("alphaCurve", &StreakController::alphaCurve);
}

void StreakController::OnCreate() {
    streaks = Object()->Require<ParticleSystem>();
    initLengthScale = streaks->lengthScale;
}

void StreakController::OnUpdate() {
    const PlayerController& player = *PlayerController::instance;
    // A replay shown during the tutorial doesn't count as watching, so it still gets streaks.
    const bool watching =
        BraskenReplayManager::PlayingReplay() && !TutorialController::bDoingTutorial;
    const float speed = player.GetCurrentVelocityMagnitude();
    if (!player.dead && !watching && speed >= minMagStart) {
        if (!streaks->IsPlaying()) streaks->Play();
        // With the default maxMagEnd of 50, a speed of 40 gives 0.8 of the authored length and 60
        // gives 1.2, as nothing here caps it.
        streaks->lengthScale = initLengthScale * speed / maxMagEnd;
        streaks->startColor.a = alphaCurve.Evaluate(speed / maxMagEnd) * maxAlpha;
    } else if (streaks->IsPlaying()) {
        streaks->Stop();
        streaks->lengthScale = streaks->startColor.a = 0;
    }
}

void TuckTrailController::Declare(Fields<TuckTrailController>& type) {
    type.Field("minMagStart", &TuckTrailController::minMagStart)
        .Field("maxTime", &TuckTrailController::maxTime)
        .Field("timeLerpIncRate", &TuckTrailController::timeLerpIncRate)
        .Field("timeLerpDecRate", &TuckTrailController::timeLerpDecRate);
}

void TuckTrailController::OnCreate() {
    myTrail = Object()->Require<Trail>();
}

void TuckTrailController::OnUpdate() {
    if (!PlayerController::Tucking()) {
        // Before the first fast tuck the trail keeps its authored time. A tuck below minMagStart
        // reaches neither Lerp, so the trail's time then stays as it is.
        if (on) myTrail->time = Lerp(myTrail->time, 0, Time::Delta() * timeLerpDecRate);
    } else if (PlayerController::instance->GetCurrentVelocityMagnitude() >= minMagStart) {
        on = true;
        // A frame covers a share of the remaining gap: at rate 1, a frame of 0.02 seconds takes
        // the time from 0 to 0.1 of the default 5, and later steps get smaller.
        myTrail->time = Lerp(myTrail->time, maxTime, Time::Delta() * timeLerpIncRate);
    }
}

}  // namespace kerfu
