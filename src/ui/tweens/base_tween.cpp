/*
 * Moves a time between 0 and the duration, evaluates the curve there and hands the value to Apply,
 * which each kind of tween supplies. Play enters the tween with TweenManager, UpdateTween advances
 * it, and ResolveEnd decides at either end whether it stops, wraps or turns. Public calls that
 * need the tween set up go through Init first, so they may come before OnEnable.
 */
#include "ui/tweens/base_tween.h"

#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/scene/fields.h"
#include "ui/tweens/tween_manager.h"

namespace kerfu {

void BaseTween::Declare(Fields<BaseTween>& type) {
    type.Field("mode", &BaseTween::mode)
        .Field("updateType", &BaseTween::updateType)
        .Field("duration", &BaseTween::duration)
        .Field("playOnAwake", &BaseTween::playOnAwake)
        .Field("ignoreTimeScale", &BaseTween::ignoreTimeScale)
        .Field("resetOnDisable", &BaseTween::resetOnDisable)
        .Field("curve", &BaseTween::curve)
        .Field("startTime", &BaseTween::startTime)
        .Field("randomStart", &BaseTween::randomStart)
        .Field("onBegin", &BaseTween::onBegin)
        .Field("onEnd", &BaseTween::onEnd)
        .Method("Play", &BaseTween::Play)
        .Method("Stop", &BaseTween::Stop)
        .Method("ReverseAndPlay", &BaseTween::ReverseAndPlay)
        .Method("Reset", &BaseTween::Reset)
        .Method("ResetAndPlay", &BaseTween::ResetAndPlay)
        .Method("SetProgress", &BaseTween::SetProgress);
}

// TweenManager's lists hold plain pointers, so the tween must leave them before it dies. No
// onTweenStop is raised here.
BaseTween::~BaseTween() {
    if (IsPlaying()) TweenManager::Stop(*this);
}

void BaseTween::Init() {
    // The flag is set before the work, so calls that come back to Init from there return at once.
    if (std::exchange(isInit, true)) return;
    playNextEnable = playOnAwake;
    OnInit();
    UpdateTime(0);
}

void BaseTween::FollowPhysicsIfBody() {
    if (Object()->Get<Body>()) updateType = UpdateType::FixedUpdate;
}

void BaseTween::OnEnable() {
    Init();
    if (playNextEnable) Play();
}

void BaseTween::OnDisable() {
    Stop();
    if (resetOnDisable) Reset(true);
    // Comes after Stop, which may clear the flag. Without resetOnDisable, playOnAwake starts the
    // tween at the first enabling only.
    playNextEnable = resetOnDisable && playOnAwake;
}

void BaseTween::Play() {
    Init();
    if (!Object()->IsActive()) {
        playNextEnable = true;
        return;
    }
    // Leaves the time alone, which lets ReverseAndPlay turn a playing tween in mid-course.
    if (IsPlaying()) return;
    // With a duration of 2 and a startTime of 0.25, forward play starts at 0.5 and backward play
    // at 2.
    time = randomStart ? Random::Range(0.0f, duration)
           : isForward ? startTime * duration
                       : duration;
    TweenManager::Play(*this);
    onTweenStart.Raise();
    if (IsAtBeginning() || IsAtEnd()) Invoke(IsAtBeginning() ? onBegin : onEnd);
    UpdateTime(0);
}

void BaseTween::Stop() {
    Init();
    // Cancels a Play that was put off while the object was inactive.
    if (!Object()->IsActive()) playNextEnable = false;
    if (!IsPlaying()) return;
    TweenManager::Stop(*this);
    hasTurned = false;
    onTweenStop.Raise();
}

void BaseTween::ReverseAndPlay() {
    Init();
    isForward = !isForward;
    Play();
}

void BaseTween::Reset(bool beginning) {
    Init();
    time = beginning ? startTime * duration : duration;
    // Set before UpdateTime: at the full duration and still facing forward, the tween would count
    // as finished and call onEnd.
    isForward = beginning;
    hasTurned = false;
    UpdateTime(0);
}

void BaseTween::ResetAndPlay(bool beginning) {
    Reset(beginning);
    Play();
}

void BaseTween::SetProgress(float progress) {
    Init();
    Apply(curve.Evaluate(progress));
}

void BaseTween::UpdateTween(float deltaTime) {
    Init();
    if (!paused) UpdateTime(deltaTime);
}

void BaseTween::UpdateTime(float deltaTime) {
    // Keeps zero out of the divisions below; such a tween applies nothing.
    if (duration <= 0) return;
    time += isForward ? deltaTime : -deltaTime;
    const auto isPastEnd = [this] { return isForward ? time >= duration : time <= 0; };
    if (isPastEnd()) Invoke(isForward ? onEnd : onBegin);
    // Asked again, since those calls may have reset or turned this very tween.
    if (isPastEnd()) ResolveEnd();
    // Runs even when ResolveEnd has just stopped the tween, so a Once tween still shows its final
    // value.
    Apply(curve.Evaluate(time / duration));
}

void BaseTween::ResolveEnd() {
    const float overshoot = std::abs(std::fmod(time, duration));
    if (mode == TweenMode::Once) {
        time = isForward ? duration : 0;
        return Stop();
    }
    const bool wraps = mode == TweenMode::Loop;
    // With a duration of 2, a forward time of 2.3 becomes 0.3 in a loop and 1.7 in a ping-pong,
    // which then runs back.
    time = isForward == wraps ? overshoot : duration - overshoot;
    if (wraps) return;
    // The first end turns the tween, the second stops it.
    if (mode == TweenMode::PingPongOnce && std::exchange(hasTurned, true)) return Stop();
    isForward = !isForward;
}

}  // namespace kerfu
