#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Bobs its object up and down, or pulses its size.
class OscillatingMover : public Component {
public:
    static void Declare(Fields<OscillatingMover>& type);

    void Oscillate();

    void OnStart() override;
    void OnLateUpdate() override { Oscillate(); }

    /// Both count half swings; the speed, those in a second.
    float phase = 0;
    float speed = 1;
    /// From the lowest point to the highest.
    float height = 1;
    /// Its y is the middle of the swing. Its x and z are added to the position every frame.
    Vec3 posOffset;
    bool applyToScale = false;
    bool useLocalSpace = false;
    bool randomPhase = false;
    bool useUnscaledTime = true;
};

}  // namespace kerfu
