#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class GliderController;
class SoundSource;

/// A glider's running sound: heard in flight, pitched by speed, and on the cave's glider tab.
class GliderEngineSoundController : public Component {
public:
    static void Declare(Fields<GliderEngineSoundController>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    float uiPitch = 0.8f;
    float uiVolume = 1;
    /// The speeds at which the two pitches are reached.
    float minMag = 0;
    float maxMag = 50;
    float gamePitchMin = 0.8f;
    float gamePitchMax = 0.8f;
    float gameVolume = 1;
    float changeRate = 1;

private:
    Handle<GliderController> glider;
    Handle<SoundSource> sound;
    bool gameIsInCave = false;
    float lastMag = 0;
};

}  // namespace kerfu
