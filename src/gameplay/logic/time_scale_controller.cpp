/*
 * Decides the time scale anew on each update, in order of precedence: photo mode, the pause, then
 * the timed slow motion and the held buttons. The events only set flags or the scale, and OnUpdate
 * acts on the flags by unscaled time, so it goes on working at a scale of 0. With nothing active
 * it returns the scale to 1, unless the game manager is slowing time itself.
 */
#include "gameplay/logic/time_scale_controller.h"

#include "core/game_manager.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "ui/input/time_control_button.h"

namespace kerfu {
namespace {

bool DirectorSlowsTime() {
    return GameManager::instance && GameManager::instance->IsSlowingTime();
}

}  // namespace

KERFU_COMPONENT(TimeScaleController);

void TimeScaleController::Declare(Fields<TimeScaleController>& type) {
    using Self = TimeScaleController;
    type.Field("minScale", &Self::minScale)
        .Field("maxScale", &Self::maxScale)
        .Field("manualDuration", &Self::manualDuration)
        .Field("slowTimeMode", &Self::slowTimeMode)
        .Field("slowTimeModeScale", &Self::slowTimeModeScale)
        .Field("changeDuration", &Self::changeDuration)
        .Field("effectDuration", &Self::effectDuration);
}

void TimeScaleController::OnEnable() {
    using Self = TimeScaleController;
    ListenWhileEnabled(GameManager::onPaused, &Self::Pause);
    ListenWhileEnabled(GameManager::onUnPaused, &Self::UnPause);
    ListenWhileEnabled(GameManager::onScreenShotToggled, &Self::SetScreenShotState);
    ListenWhileEnabled(TimeControlButton::onSlowButtonDown, &Self::SlowButtonDown);
    ListenWhileEnabled(TimeControlButton::onSlowButtonUp, &Self::SlowButtonUp);
    ListenWhileEnabled(TimeControlButton::onFastButtonDown, &Self::FastButtonDown);
    ListenWhileEnabled(TimeControlButton::onFastButtonUp, &Self::FastButtonUp);
}

void TimeScaleController::OnDestroy() {
    // A run that is left from its pause must not freeze the next scene.
    GameManager::paused = false;
    Time::SetScale(1);
}

void TimeScaleController::OnUpdate() {
    const float step = Time::UnscaledDelta() / manualDuration;
    // Photo mode goes before the pause check, since it also sets `paused`. Time stands still until
    // the slow button is held, which lets it creep up to about `minScale`.
    if (screenshotMode) {
        if (!slowDown) {
            Time::SetScale(0);
        } else if (Time::Scale() < minScale) {
            Time::SetScale(Time::Scale() + step);
        }
        return;
    }
    if (paused) return;

    if (timescaling) StepSlowMotion();
    if (slowDown) {
        if (Time::Scale() > minScale) Time::SetScale(Time::Scale() - step);
    } else if (speedUp) {
        if (Time::Scale() < maxScale) Time::SetScale(Time::Scale() + step);
    } else if (!timescaling && !DirectorSlowsTime()) {
        Time::SetScale(1);
    }
}

void TimeScaleController::StepSlowMotion() {
    timeCurrent += Time::UnscaledDelta();
    // With eases of 0.25 s and a hold of 1.5 s the whole lasts 2 s. At 0.125 s the depth is 0.5,
    // which blends 1 and 0.25 to 0.625; at 1.875 s the 0.125 s left give 0.5 again on the way out.
    const float timeLeft = 2 * changeDuration + effectDuration - timeCurrent;
    const float depth = timeLeft > 0 ? std::min(timeCurrent, timeLeft) / changeDuration : 0;
    Time::SetScale(Lerp(1, slowTimeMode ? slowTimeModeScale : minScale, depth));
    if (timeLeft > 0) return;
    CancelSlowMotion();
    slowTimeMode = false;
}

void TimeScaleController::CancelSlowMotion() {
    timescaling = false;
    // TimeScale() starts a slow motion without resetting this clock, so it must be left at 0.
    timeCurrent = 0;
}

void TimeScaleController::SetTimescale(float easeDuration, float totalDuration) {
    changeDuration = easeDuration;
    // For a total of 2 s with eases of 0.25 s, slow-time mode holds for 1.5 s and ends after 2 s;
    // otherwise the hold is 2 s and the end comes after 2.5 s.
    effectDuration = slowTimeMode ? totalDuration - 2 * easeDuration : totalDuration;
    timeCurrent = 0;
    timescaling = true;
}

void TimeScaleController::SlowButtonDown() {
    slowDown = true;
    if (!slowTimeMode) CancelSlowMotion();
}

void TimeScaleController::FastButtonDown() {
    speedUp = true;
    CancelSlowMotion();
}

void TimeScaleController::Pause() {
    // A second pause must not store the 0 set by the first.
    if (!std::exchange(paused, true)) scaleBeforePause = Time::Scale();
    Time::SetScale(0);
}

void TimeScaleController::UnPause() {
    paused = false;
    if (slowTimeMode) {
        timescaling = true;
    } else if (!timescaling) {
        // If the game manager was slowing time, its scale from before the pause is put back.
        Time::SetScale(DirectorSlowsTime() ? scaleBeforePause : 1);
    }
}

void TimeScaleController::SetScreenShotState() {
    screenshotMode = !screenshotMode;
    // Leaving photo mode while the game itself is paused keeps time stopped.
    if (GameManager::instance->screenshotMode || GameManager::paused) {
        Pause();
    } else {
        UnPause();
    }
}

}  // namespace kerfu
