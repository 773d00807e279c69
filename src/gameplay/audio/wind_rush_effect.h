#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class SoundSource;

/// The wind in the doll's ears: louder and higher with its speed, and gone under water.
class WindRushEffect : public Component {
public:
    static void Declare(Fields<WindRushEffect>& type);

    void OnCreate() override;
    void OnLateUpdate() override;

    float minWindPitch = 0.9f;
    float maxWindPitch = 1.1f;
    float minWindVolume = 0.3f;
    float maxWindVolume = 1;
    /// The speeds at which those values are reached. Beyond them the trend goes on.
    float minMag = 0;
    float maxMag = 50;

private:
    Handle<SoundSource> mySource;
};

}  // namespace kerfu
