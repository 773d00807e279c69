/*
 * Runs a group of tweens in one direction and reports when those that play once have all stopped.
 * Shows and hides both pass through Request, whose first call collects the tweens and ties their
 * start and stop events to a counter; the stop that brings it to zero calls Finish. The immediate
 * forms stop and reset the tweens and then call Finish themselves. TweenTrigger keeps no such
 * state beyond the time it last fired.
 */
#include "ui/tweens/tween_set.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "ui/tweens/base_tween.h"

namespace kerfu {
namespace {

std::vector<Handle<BaseTween>> TweensOn(const std::vector<Handle<SceneObject>>& objects) {
    std::vector<Handle<BaseTween>> found;
    for (const SceneObject* object : objects) {
        if (!object) continue;
        for (BaseTween* tween : object->GetAll<BaseTween>()) found.emplace_back(tween);
    }
    return found;
}

}  // namespace

KERFU_COMPONENT(TweenSet);
KERFU_COMPONENT(TweenTrigger);

void TweenSet::Declare(Fields<TweenSet>& type) {
    // After its tweens, which would otherwise start playing again as they wake.
    type.Order(1)
        .Field("tweens", &TweenSet::tweens)
        .Field("disableOnHide", &TweenSet::disableOnHide)
        .Field("startShown", &TweenSet::startShown)
        .Method("Show", &TweenSet::ShowByName)
        .Method("Hide", &TweenSet::HideByName)
        .Method("ShowImmediate", &TweenSet::ShowImmediate)
        .Method("HideImmediate", &TweenSet::HideImmediate)
        .Method("Toggle", &TweenSet::Toggle)
        .Method("Play", &TweenSet::Play);
}

void TweenSet::OnCreate() {
    // A show or hide that came before creation has already set the flag, and its state must win
    // over startShown.
    if (!hasLoaded) SetShownImmediate(startShown);
}

void TweenSet::Request(bool shown) {
    // The flag is set before the object is activated: should that run OnCreate, it finds the flag
    // set and does not cut into this request with startShown.
    const bool isFirst = !std::exchange(hasLoaded, true);
    Object()->SetActive(true);
    isShown = shown;
    if (!isFirst) return;
    tweenSet = TweensOn(tweens);
    for (BaseTween* tween : tweenSet) {
        // Tweens of other modes still play and stop with the set, but they are not counted, so
        // they cannot hold back its finish.
        if (tween->mode != TweenMode::Once) continue;
        // Stopped before the listeners are attached, or this stop could take the counter below
        // zero.
        tween->Stop();
        tween->Reset(true);
        Listen(tween->onTweenStart, [this] { ++activeTweens; });
        Listen(tween->onTweenStop, [this] {
            // With two counted tweens playing the counter goes from 2 to 1 to 0, and only the
            // second stop finishes the set.
            if (--activeTweens == 0 && !jumping) Finish();
        });
    }
}

void TweenSet::SetShown(bool shown, std::function<void()> complete) {
    Request(shown);
    if (tweenSet.empty()) {
        if (complete) complete();
        return;
    }
    // A new request replaces a callback that has not run yet, even with an empty one.
    completeCallback = std::move(complete);
    for (BaseTween* tween : tweenSet) {
        if (!tween) continue;
        tween->SetForward(shown);
        tween->Play();
    }
}

void TweenSet::SetShownImmediate(bool shown) {
    Request(shown);
    jumping = true;
    for (BaseTween* tween : tweenSet) {
        if (!tween) continue;
        tween->Stop();
        tween->Reset(!shown);
    }
    jumping = false;
    Finish();
}

void TweenSet::Play() {
    HideImmediate();
    Show();
}

void TweenSet::Finish() {
    (isShown ? onShowComplete : onHideComplete).Raise();
    // The member is emptied before the call, so the callback can start another show or hide and
    // store a new callback without losing it.
    if (const auto callback = std::exchange(completeCallback, {})) callback();
    // Checked last, because a listener or the callback may have shown the set or started it again,
    // and then the object has to stay active.
    if (!IsPlaying() && !isShown && disableOnHide) Object()->SetActive(false);
}

void TweenTrigger::Declare(Fields<TweenTrigger>& type) {
    type.Field("tweenTargets", &TweenTrigger::tweenTargets)
        .Field("cooldown", &TweenTrigger::cooldown)
        .Method("Fire", &TweenTrigger::Fire);
}

void TweenTrigger::Fire() {
    // With a cooldown of 2, a touch at 5 fires, one at 6.5 is ignored and one at 7 fires again.
    if (Time::Now() < lastFireTime + cooldown) return;
    lastFireTime = Time::Now();
    for (BaseTween* tween : TweensOn(tweenTargets)) tween->ResetAndPlay(true);
}

}  // namespace kerfu
