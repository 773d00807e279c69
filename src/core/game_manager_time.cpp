/*
 * Silences and slows the game while it is muted, and keeps the flags for pausing, screenshots and
 * slow motion. MuteGame stores the frame rate and pause state that UnmuteGame puts back, so the
 * two work as a pair. EaseTimeScale changes the time scale over several frames and holds still
 * while paused, muted or screenshotMode is set.
 */
#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/time.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/logic/time_scale_controller.h"

namespace kerfu {
namespace {

constexpr int MUTED_FRAME_RATE = 10;

bool bPausedBeforeMute = false;
int unmutedFrameRate = 0;

}  // namespace

void GameManager::MuteGame() {
    // A second mute would store the muted frame rate of 10 as the one to restore.
    if (std::exchange(muted, true)) return;
    unmutedFrameRate = Time::TargetFrameRate();
    if (TimeScaleController* controller = TimeScaleController::instance) {
        // A game that was already paused stays paused after UnmuteGame.
        bPausedBeforeMute = controller->IsPaused();
        controller->Pause();
    }
    Time::SetTargetFrameRate(MUTED_FRAME_RATE);
    Audio::SetMasterVolume(0);
}

void GameManager::UnmuteGame() {
    if (!std::exchange(muted, false)) return;
    if (TimeScaleController::instance && !bPausedBeforeMute)
        TimeScaleController::instance->UnPause();
    Time::SetTargetFrameRate(unmutedFrameRate);
    if (!AudioManager::instance || AudioManager::instance->IsSoundEnabled())
        Audio::SetMasterVolume(1);
}

void GameManager::Pause() {
    paused = true;
    onPaused.Raise();
}

void GameManager::UnPause() {
    paused = false;
    onUnPaused.Raise();
}

void GameManager::PauseToggle() {
    paused ? UnPause() : Pause();
}

void GameManager::ScreenshotMode() {
    screenshotMode = !screenshotMode;
    onScreenShotToggled.Raise();
}

void GameManager::ToggleTimeSlow(bool on) {
    timeSlowed = on;
    // Two eases running together would both set the time scale.
    timeSlowEase.Stop();
    timeSlowEase = StartRoutine(EaseTimeScale(on ? timeSlowedValue : 1));
}

Routine GameManager::EaseTimeScale(float target) {
    const float start = Time::Scale();
    for (float progress = 0; progress < 1; co_await NextFrame()) {
        // The continue still reaches the co_await in the loop header, so a held ease waits a
        // frame.
        if (paused || muted || screenshotMode) continue;  // Whoever stopped time keeps it stopped.
        progress += Time::Delta() / timeSlowTransitionDuration;
        Time::SetScale(Lerp(start, target, slowTimeTransitionCurve.Evaluate(progress)));
    }
}

}  // namespace kerfu
