#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Starts its animator part-way through a state, so that copies of one prop don't move in step.
class AnimationTimeOffset : public Component {
public:
    static void Declare(Fields<AnimationTimeOffset>& type);

    void OnEnable() override { PlayFromOffset(); }
    void OnStart() override;

    /// The default is the state of an animator that has a single clip.
    std::string stateName = "Default";
    bool randomTime = true;
    /// From 0 to 1, unless it is random.
    float time = 0;
    float playbackSpeed = 1;

private:
    void PlayFromOffset() const;
};

}  // namespace kerfu
