/*
 * Fades by changing the alpha of a black image and, if asked, the master volume against it.
 * FadeOut and FadeIn share StartFade, which first ends a running fade and then starts FadeCo.
 * Whether a fade runs out or is aborted, it ends in Finish, which runs the callback.
 */
#include "ui/screens/fader.h"

#include "engine/audio/audio.h"
#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"

namespace kerfu {
namespace {

/// Frames of full black, which hide the hitch of whatever comes before or after.
constexpr int BLACK_FRAMES = 3;
/// Seconds. A long frame must not swallow the fade.
constexpr float MAX_STEP = 1.0f / 30;

Routine HoldBlack() {
    for (int frame = 0; frame < BLACK_FRAMES; ++frame) co_await NextFrame();
}

}  // namespace

KERFU_COMPONENT(Fader);

void Fader::Declare(Fields<Fader>& type) {
    // Screens may start a fade as soon as they wake.
    type.Order(-500);
}

void Fader::OnCreate() {
    instance = this;
    image = Object()->Require<Image>();
    image->SetEnabled(false);
}

RoutineHandle Fader::FadeOut(float fadeTime, bool fadeSound, std::function<void()> onComplete) {
    return StartFade(false, fadeTime, fadeSound, std::move(onComplete));
}

RoutineHandle Fader::FadeIn(float fadeTime, bool fadeSound, std::function<void()> onComplete) {
    return StartFade(true, fadeTime, fadeSound, std::move(onComplete));
}

RoutineHandle Fader::StartFade(bool in, float fadeTime, bool fadeSound,
                               std::function<void()> onComplete) {
    // The aborted fade's callback may itself start one.
    while (fadeInProgress) AbortFadeInProgress();
    fadeIn = in;
    fadeVolume = fadeSound;
    fadeInProgress = true;
    onCompleteCB = std::move(onComplete);
    // Clicks are blocked from the start of a fade out until the next fade in begins, so also while
    // the view stays black.
    image->blocksPointer = !in;
    SetFadeLevel(in ? 1 : 0);
    return StartRoutine(FadeCo(fadeTime));
}

void Fader::SetFadeLevel(float value) {
    const bool soundOn = !AudioManager::instance || AudioManager::instance->IsSoundEnabled();
    // With sound switched off the master volume is left alone, so that a fade in cannot turn it
    // up.
    if (soundOn && fadeVolume) Audio::SetMasterVolume(1 - value);
    image->SetEnabled(value > 0);
    image->SetColor(Color::Black().WithAlpha(value));
}

bool Fader::IsBlack() const {
    // The exact comparison works because FadeCo clamps its progress to 1 and an abort sets 1
    // outright.
    return image->IsEnabled() && image->GetColor().a == 1;
}

void Fader::AbortFadeInProgress() {
    if (!fadeInProgress) return;
    StopAllRoutines();
    SetFadeLevel(fadeIn ? 0 : 1);
    Finish();
}

Routine Fader::FadeCo(float fadeTime) {
    if (fadeIn) co_await HoldBlack();
    for (float progress = 0; progress < 1;) {
        // With a fadeTime of 0.25 a step adds at most 0.133, so the fade takes at least 8 frames
        // however long they are.
        const float step = std::min(Time::UnscaledDelta(), MAX_STEP);
        progress = fadeTime > 0 ? std::min(progress + step / fadeTime, 1.0f) : 1;
        SetFadeLevel(fadeIn ? 1 - progress : progress);
        co_await NextFrame();
    }
    if (!fadeIn) co_await HoldBlack();
    Finish();
}

void Fader::Finish() {
    // Cleared first, so that the callback can start a new fade without aborting this one again.
    fadeInProgress = false;
    if (const auto callback = std::exchange(onCompleteCB, {})) callback();
}

}  // namespace kerfu
