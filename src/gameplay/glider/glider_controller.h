#pragma once

#include "engine/math/curve.h"
#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kerfu {

class Body;
class Driver;
class GliderPart;
struct GliderData;

/// Carries the doll through the air. It flies by rules of its own rather than by forces: holding
/// one half banks it, holding both dives, and its speed follows its pitch.
class GliderController : public Component, public TriggerListener {
public:
    static void Declare(Fields<GliderController>& type);

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    /// Hangs a doll under the wing, in its gliding pose.
    void TakeOn(Driver& pilot);
    /// Opens the glider for a flight with the doll that hangs on it.
    void Activate();
    /// Breaks it apart, and lets the doll go on at its speed.
    void Deactivate();
    void BreakApartGlider();
    /// Readies it for display: no fragments and no trails.
    void UseInCave();

    /// From 0.1 in level flight to 1 at full bank.
    float GetRollScale() const;

    /// Steering runs from -1 (right) to 1 (left); these are its rates per second.
    float steerRate = 2;
    float steerLevelRate = 1;

    /// Metres per second at a speed scale of 1.
    float forwardRate = 1;
    float maxForwardSpeedScale = 1;
    float minForwardSpeedScale = 0.5f;
    float accelerationRate = 1;
    float deccelerationRate = 1;

    // Degrees per second, before their curves.
    float pitchRate = 1;
    float pitchLevelRate = 1;
    float pitchSteerLevelRate = 1;
    float rollRate = 1;
    float yawRate = 1;
    /// Over the pitch within its limits, the size of the steering, and the roll scale.
    Curve pitchCurveRate;
    Curve rollCurveRate;
    Curve yawCurveRate;

    /// Higher above the slope than `maxAltitude`, it sinks at up to `downForce` metres per second.
    float maxAltitude = 5;
    float downForce = 1;
    float downForceIncRate = 1;
    float downForceDecRate = 1;

    bool orientationXConstraint = true;
    bool orientationYConstraint = true;
    bool orientationZConstraint = true;
    /// Degrees below the horizon. In flight they follow the slope, at this rate.
    float minPitchAngle = 60;
    float maxPitchAngle = 30;
    float pitchOffsetLerpRate = 2;
    float maxRollAngle = 30;
    float maxYawAngle = 30;

    float pilotXBlendRate = 5;
    float pilotYBlendRate = 2;
    /// Touching any other layer is a crash.
    LayerMask safeCollisionLayers;

    const GliderData* gliderData = nullptr;
    Handle<Body> rBody;
    Handle<Driver> driver;
    /// A recording moves it: it takes no input and never crashes.
    bool bGhost = false;
    bool bGliderActive = false;
    Vec3 startVelocity;
    /// Measured from frame to frame.
    Vec3 velocityVector;
    float currentVelocityScale = 0;
    float steerInput = 0;
    /// From -1 (upright) to 1 (diving).
    float currentPilotY = 0;

private:
    Vec3 ForwardVelocity() const;
    void Animate();
    void PullPilotClear() const;

    // glider_flight.cpp
    void ProcessInput();
    void AddForces();
    void Pitch();
    void Steer();
    void ClampRotation();
    void Forward();
    void LimitAltitude();
    /// Where the pitch lies between its limits.
    float NormalizedPitch() const;

    Handle<SceneObject> meshParent;
    Handle<SceneObject> partsParent;
    std::vector<Handle<GliderPart>> parts;

    bool leftDownFirst = false;
    bool rightDownFirst = false;
    bool doubleTouch = false;
    bool noInput = true;
    /// The side of the last bank: 1 for left, -1 for right.
    float lean = 0;
    float normalizedVelocityScale = 0;
    float lastNormalizedVelocityScale = 0;
    float currentDownForceScale = 0;
    float currentPilotX = 0;
    Vec3 lastPosition;
    /// Where it was at the latest physics step, and at the one before, when it had hit nothing yet.
    Vec3 steppedPosition;
    Vec3 clearPosition;
};

}  // namespace kerfu
