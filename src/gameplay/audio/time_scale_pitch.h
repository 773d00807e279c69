#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class SoundSource;

/// Slows its object's sound source with the game, and holds it while the game is paused.
class TimeScalePitch : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<SoundSource> source;
    float startPitch = 1;
};

}  // namespace kerfu
