/*
 * Runs the music as a main and a glide track that cross-fade when the player starts or ends a
 * glide. The intro event starts the main track; glide events pick a fade's direction, and OnUpdate
 * advances it until the falling track stops. The outro takes over the main source, and in a main
 * scene no fade runs after it.
 */
#include "core/game_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {

void AudioManager::OnEnable() {
    ListenWhileEnabled(GameManager::onIntroStarted, &AudioManager::StartMusic);
    ListenWhileEnabled(PlayerController::onStartGlide, &AudioManager::StartGlideFade);
    ListenWhileEnabled(PlayerController::onEndGlide, &AudioManager::StartMainFade);
}

void AudioManager::StartMusic() {
    musicPlaying = true;
    musicMainSource->loop = true;
    musicGlideSource->loop = true;
    musicMainSource->Play();
    musicGlideSource->Stop();
}

void AudioManager::StopMusic() {
    musicPlaying = false;
    musicMainSource->Stop();
    musicGlideSource->Stop();
}

void AudioManager::PlayOutro(bool delayed) {
    if (outroPlayed) return;
    // Set before the delay, so that a second request during the wait is ignored.
    outroPlayed = true;
    // This also clears musicPlaying, so turning the music on later doesn't restart the loops.
    StopMusic();
    if (delayed) {
        After(Seconds(outroDelay), [this] { PlayOutroDrums(); });
    } else {
        PlayOutroDrums();
    }
}

void AudioManager::PlayOutroDrums() {
    // The switch is read when the outro is due, so a change made during the delay counts.
    if (!musicEnabled) return;
    musicMainSource->loop = false;
    musicMainSource->clip = outroClip;
    musicMainSource->volume = defaultVolume;  // A glide may have faded it out.
    musicMainSource->Play();
}

void AudioManager::PlayCreditsMusic() {
    musicGlideSource->Play();
}

void AudioManager::DipMusic() {
    dipped = !dipped;
    musicMainSource->volume = dipped ? defaultVolume / 2 : defaultVolume;
    musicGlideSource->volume = defaultVolume / 2;
}

void AudioManager::StartGlideFade() {
    StartFade(Fade::ToGlide, *musicGlideSource);
}

void AudioManager::StartMainFade() {
    StartFade(Fade::ToMain, *musicMainSource);
}

// Reversing keeps the time already spent: with a fadeDuration of 1.5, a fade 0.5 seconds in turns
// round at progress 1.0 and needs 0.5 seconds to get back.
void AudioManager::StartFade(Fade direction, SoundSource& rising) {
    // The glider flies on after a death; its end must not bring the music back.
    if (MusicIsOver() || fade == direction) return;
    if (!rising.IsPlaying()) rising.Play();
    // An unfinished fade the other way turns round where it is.
    fadeProgress = fade == Fade::None ? 0 : fadeDuration - fadeProgress;
    fade = direction;
}

void AudioManager::OnUpdate() {
    if (MusicIsOver()) {
        musicMainSource->pitch = 1;
        musicGlideSource->pitch = 1;
    } else if (fade == Fade::ToGlide) {
        StepFade(*musicGlideSource, *musicMainSource);
    } else if (fade == Fade::ToMain) {
        StepFade(*musicMainSource, *musicGlideSource);
    }
}

void AudioManager::StepFade(SoundSource& rising, SoundSource& falling) {
    fadeProgress = std::min(fadeProgress + Time::Delta(), fadeDuration);
    // A duration of zero counts as complete, which avoids dividing by zero and ends the fade in
    // one step.
    rising.volume = crossFadeCurve.Evaluate(fadeDuration > 0 ? fadeProgress / fadeDuration : 1);
    // The input is the rising volume and not the progress, so the curve acts twice here. On a
    // straight curve from 0 to 1, a rising volume of 0.25 gives 0.75.
    falling.volume = crossFadeCurve.Evaluate(1 - rising.volume);
    if (fadeProgress < fadeDuration) return;
    falling.Stop();
    fade = Fade::None;
}

}  // namespace kerfu
