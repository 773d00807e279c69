#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Widens the cave camera's view on screens narrower than 16:9, so that the sides stay in it.
class CaveAspectRatioFOV : public Component {
public:
    static void Declare(Fields<CaveAspectRatioFOV>& type);

private:
    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override;

    float defaultFOV = 39;
    float fourThreeFOV = 50;
    float sixteenNine = 1.78f;
};

/// Water that drips now and then, never twice at the same pitch.
class CaveDripSound : public Component {
public:
    static void Declare(Fields<CaveDripSound>& type);

private:
    void OnCreate() override { ScheduleDrip(); }
    void OnUpdate() override;
    void ScheduleDrip();

    float minPitch = 0.5f;
    float maxPitch = 1;
    float minDelay = 1;
    float maxDelay = 2;
    float nextDrip = 0;
};

}  // namespace kerfu
