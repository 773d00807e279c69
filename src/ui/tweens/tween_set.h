#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace kerfu {

class BaseTween;

/// Plays the tweens of several objects forward to show something, and backward to hide it. It has
/// finished when its `Once` tweens have.
class TweenSet : public Component {
public:
    static void Declare(Fields<TweenSet>& type);

    void Show(std::function<void()> complete = {}) { SetShown(true, std::move(complete)); }
    void Hide(std::function<void()> complete = {}) { SetShown(false, std::move(complete)); }
    void SetShown(bool shown, std::function<void()> complete = {});
    void ShowImmediate() { SetShownImmediate(true); }
    void HideImmediate() { SetShownImmediate(false); }
    void SetShownImmediate(bool shown);
    void Toggle() { SetShown(!isShown); }
    /// Shows it from the hidden state.
    void Play();

    bool IsShown() const { return isShown; }
    bool IsPlaying() const { return activeTweens > 0; }

    Event<> onShowComplete;
    Event<> onHideComplete;

    std::vector<Handle<SceneObject>> tweens;
    bool disableOnHide = false;
    bool startShown = false;

private:
    void OnCreate() override;

    void ShowByName() { Show(); }
    void HideByName() { Hide(); }
    void Request(bool shown);
    void Finish();

    std::vector<Handle<BaseTween>> tweenSet;
    std::function<void()> completeCallback;
    int activeTweens = 0;
    bool hasLoaded = false;
    bool isShown = false;
    /// Tweens that are stopped to jump to an end must not finish the set a second time.
    bool jumping = false;
};

/// Replays tweens when a body touches or enters its object.
class TweenTrigger : public Component, public TriggerListener, public ContactListener {
public:
    static void Declare(Fields<TweenTrigger>& type);

    void Fire();
    void OnTriggerEnter(Collider&) override { Fire(); }
    void OnContact(const Contact&) override { Fire(); }

    std::vector<Handle<SceneObject>> tweenTargets;
    /// Seconds of game time.
    float cooldown = 0;

private:
    float lastFireTime = 0;
};

}  // namespace kerfu
