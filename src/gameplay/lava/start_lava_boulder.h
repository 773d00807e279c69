#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// The one boulder that rolls off the summit as a run begins.
class StartLavaBoulder : public Component {
public:
    static void Declare(Fields<StartLavaBoulder>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    /// Seconds from the start of the run to the push, and from the push until it vanishes.
    float startTime = 1;
    float lifeTime = 5;
    /// Newtons along its forward axis, for one physics step.
    float force = 1000;

private:
    Routine Roll();

    Vec3 startPosition;
    Quat startRotation;
};

}  // namespace kerfu
