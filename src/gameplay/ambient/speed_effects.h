#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace kerfu {

class ParticleSystem;
class Trail;

/// Streaks in the air that grow longer and brighter with the doll's speed.
class StreakController : public Component {
public:
    static void Declare(Fields<StreakController>& type);

    void OnCreate() override;
    void OnUpdate() override;

    /// The speeds at which they appear, and reach their authored length.
    float minMagStart = 40;
    float maxMagEnd = 50;
    float maxAlpha = 1;
    /// Over the speed's share of `maxMagEnd`.
    Curve alphaCurve;

private:
    Handle<ParticleSystem> streaks;
    float initLengthScale = 1;
};

/// Draws out a trail behind a fast tuck, and takes it in when the doll tumbles.
class TuckTrailController : public Component {
public:
    static void Declare(Fields<TuckTrailController>& type);

    void OnCreate() override;
    void OnUpdate() override;

    float minMagStart = 40;
    /// Seconds of trail.
    float maxTime = 5;
    float timeLerpIncRate = 1;
    float timeLerpDecRate = 1;

private:
    Handle<Trail> myTrail;
    bool on = false;
};

}  // namespace kerfu
