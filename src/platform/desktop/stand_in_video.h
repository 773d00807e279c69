#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Label;
class UIRect;

/// The card that the desktop shows in place of a video. It counts down on real time, and like a
/// real ad it keeps all input from the game.
class StandInVideo : public Component {
public:
    static void Declare(Fields<StandInVideo>& type);

    static void Play(std::function<void()> onFinished);
    static bool IsPlaying() { return playing; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    static inline bool playing = false;

    float seconds = 4;
    Handle<Label> countdown;
    /// Its right anchor follows the time played.
    Handle<UIRect> progress;

    double startTime = 0;
    std::function<void()> onFinished;
};

}  // namespace kerfu
