#pragma once

#include "ui/tweens/base_tween.h"

namespace kerfu {

/// Advances the playing tweens, newest first, each in its phase of the frame. It makes itself when
/// the first one plays, and outlives the scenes.
class TweenManager : public Component {
public:
    static void Play(BaseTween& tween);
    static void Stop(BaseTween& tween);

    static inline Handle<TweenManager> instance;

    void OnFixedUpdate() override { DoUpdate(BaseTween::UpdateType::FixedUpdate); }
    void OnUpdate() override { DoUpdate(BaseTween::UpdateType::Update); }
    void OnLateUpdate() override { DoUpdate(BaseTween::UpdateType::LateUpdate); }

private:
    static void DoUpdate(BaseTween::UpdateType phase);

    void OnCreate() override;
};

}  // namespace kerfu
