#pragma once

#include <list>
#include <optional>

#include "engine/math/curve.h"
#include "engine/scene/call.h"
#include "engine/scene/component.h"

namespace kerfu {

enum class TweenMode { Once = 1, Loop, PingPong, PingPongOnce };

/// Drives one property of its object through a curve. A tween that isn't playing costs nothing.
class BaseTween : public Component {
public:
    enum class UpdateType { Update = 1, LateUpdate, FixedUpdate };

    static void Declare(Fields<BaseTween>& type);
    ~BaseTween() override;

    /// Starts from the near end of its direction, unless it is playing already.
    void Play();
    void Stop();
    /// A playing tween turns back where it is.
    void ReverseAndPlay();
    /// Goes to the beginning, facing forward, or to the end, facing back.
    void Reset(bool beginning);
    void ResetAndPlay(bool beginning);
    /// Shows that point of the curve without changing the time.
    void SetProgress(float progress);
    void SetForward(bool forward) { isForward = forward; }
    void UpdateTween(float deltaTime);

    bool IsPlaying() const { return node.has_value(); }
    bool IsForward() const { return isForward; }
    float Progress() const { return duration > 0 ? time / duration : 0; }
    bool IsAtEnd() const { return time == duration; }
    bool IsAtBeginning() const { return time == 0; }
    bool IsComplete() const { return isForward ? IsAtEnd() : IsAtBeginning(); }

    void OnEnable() override;
    void OnDisable() override;

    Event<> onTweenStart;
    Event<> onTweenStop;
    /// Made when the time reaches, or play starts from, that end.
    Calls onBegin;
    Calls onEnd;

    TweenMode mode = TweenMode::Once;
    UpdateType updateType = UpdateType::Update;
    float duration = 1;
    bool playOnAwake = true;
    bool ignoreTimeScale = false;
    bool resetOnDisable = true;
    Curve curve;
    /// The fraction of the duration at which forward play starts.
    float startTime = 0;
    bool randomStart = false;
    bool paused = false;

protected:
    /// `value` leaves 0..1 where the curve does.
    virtual void Apply(float value) = 0;
    virtual void OnInit() {}
    /// For tweens that move their object: a body is moved in the physics step.
    void FollowPhysicsIfBody();

private:
    friend class TweenManager;

    struct Node {
        UpdateType phase;
        std::list<BaseTween*>::iterator place;
    };

    void Init();
    void UpdateTime(float deltaTime);
    void ResolveEnd();

    std::optional<Node> node;
    float time = 0;
    bool hasTurned = false;
    bool isInit = false;
    bool isForward = true;
    bool playNextEnable = true;
};

}  // namespace kerfu
