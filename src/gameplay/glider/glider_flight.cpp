/*
 * Computes one frame of glider flight from the two steering buttons. ProcessInput turns them into
 * steerInput and doubleTouch; AddForces then turns the glider, limits its attitude, moves it
 * forward and lets it sink if it is too high. Pitch is the central value: it sets the target
 * speed, and that speed scales the next frame's roll.
 */
#include "engine/base/time.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/player/player_controller.h"
#include "world/brasken_world_section.h"

namespace kerfu {
namespace {

// Degrees that the nose may rise above the slope, and dip below it.
constexpr float CLIMB_ALLOWANCE = 20;
constexpr float DIVE_ALLOWANCE = 30;

constexpr float LEVEL_ROLL_SCALE = 0.1f;

/// Pitch, yaw and roll, each from -180 to 180: nose down, to the right and left wing down.
Vec3 Attitude(const SceneObject& glider) {
    // DeltaAngle makes the angles signed, so 350 becomes -10 and can be compared with limits on
    // both sides of zero.
    const Vec3 angles = ToEuler(glider.Rotation());
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

void Turn(SceneObject& glider, const Vec3& ownAxis, float degrees) {
    // Multiplying on the right turns the glider about its own axis, whatever way it already faces.
    glider.SetLocalRotation(glider.LocalRotation() * AngleAxis(degrees, ownAxis));
}

}  // namespace

float GliderController::GetRollScale() const {
    // A bank of 15 out of 30 degrees gives 0.1 + 0.9 * 0.5 = 0.55. Steer asks before the bank is
    // clamped, so the result can pass 1 for a moment.
    return LerpUnclamped(LEVEL_ROLL_SCALE, 1.0f, std::abs(Attitude(*Object()).z) / maxRollAngle);
}

float GliderController::NormalizedPitch() const {
    // With limits of 10 and 60 degrees, a pitch of 35 gives 0.5. Pitches outside the limits fall
    // below 0 or above 1.
    return (Attitude(*Object()).x - minPitchAngle) / (maxPitchAngle - minPitchAngle);
}

void GliderController::ProcessInput() {
    const bool left = PlayerController::instance->steerLeft;
    const bool right = PlayerController::instance->steerRight;
    doubleTouch = left && right;
    noInput = !left && !right;

    if (!doubleTouch) {
        leftDownFirst = left && !rightDownFirst;
        rightDownFirst = right;
        // Steering the other way starts again from the centre.
        const float step = Time::Delta() * steerRate;
        if (leftDownFirst) steerInput = std::max(steerInput, 0.0f) + step;
        if (rightDownFirst) steerInput = std::min(steerInput, 0.0f) - step;
    }
    if (doubleTouch || noInput)
        steerInput -= glm::sign(steerInput) * Time::Delta() * steerLevelRate;
    steerInput = std::clamp(steerInput, -1.0f, 1.0f);
}

// The order matters: Forward takes both its direction and its speed from the attitude that
// ClampRotation has just limited, and LimitAltitude corrects the height that Forward reached.
void GliderController::AddForces() {
    Pitch();
    Steer();
    ClampRotation();
    Forward();
    LimitAltitude();
}

void GliderController::Pitch() {
    const PlayerController& player = *PlayerController::instance;
    // For unit directions this is 1 on a straight course and 2 where the section turns by a right
    // angle, which strengthens the curve in bends.
    const float bend = 2 - glm::dot(player.lastSectionDirection, player.sectionDirection);
    const float dive = pitchCurveRate.Evaluate(NormalizedPitch()) * bend;
    // Positive rates lower the nose. Without a dive, a level rate of 10 and a dive value of 0.4
    // give -6 degrees per second, so the nose rises; a value above 1 lowers it even then.
    const float rate = doubleTouch ? pitchRate * dive
                                   : -(noInput ? pitchLevelRate : pitchSteerLevelRate) * (1 - dive);
    Turn(*Object(), RIGHT, rate * Time::Delta());
}

void GliderController::Steer() {
    if (steerInput == 0) return;
    const float bank =
        rollRate * normalizedVelocityScale * rollCurveRate.Evaluate(std::abs(steerInput));
    Turn(*Object(), FORWARD, Sign(steerInput) * bank * Time::Delta());
    // Yaw follows the side the wing really leans to, as ClampRotation last saw it, and not the
    // steering. After a quick change of hands the glider keeps turning the old way until it has
    // rolled over.
    Turn(*Object(), UP, -lean * yawRate * yawCurveRate.Evaluate(GetRollScale()) * Time::Delta());
}

void GliderController::ClampRotation() {
    const float slope = Angle(-PlayerController::instance->sectionDirection, FORWARD);
    const float ease = Time::Delta() * pitchOffsetLerpRate;
    // On a slope of 30 degrees the limits drift towards 10 and 60. Easing them keeps the nose from
    // jumping where the slope changes.
    minPitchAngle = Lerp(minPitchAngle, slope - CLIMB_ALLOWANCE, ease);
    maxPitchAngle = Lerp(maxPitchAngle, slope + DIVE_ALLOWANCE, ease);

    Vec3 attitude = Attitude(*Object());
    if (orientationXConstraint) {
        if (attitude.x < 0) {
            // Negative pitch is nose up. With a minimum of -5, a pitch of -8 is brought back to
            // -5.
            attitude.x = std::max(attitude.x, -std::abs(minPitchAngle));
        } else {
            attitude.x =
                attitude.x < minPitchAngle ? minPitchAngle : std::min(attitude.x, maxPitchAngle);
        }
    }
    if (orientationYConstraint) attitude.y = std::clamp(attitude.y, -maxYawAngle, maxYawAngle);
    if (orientationZConstraint) {
        // Steer's yaw depends on this value, which is updated only while the roll constraint is
        // on.
        lean = Sign(attitude.z);
        attitude.z = std::clamp(attitude.z, -maxRollAngle, maxRollAngle);
    }
    Object()->SetRotation(FromEuler(attitude));
}

void GliderController::Forward() {
    // Scales of 0.5 and 1 with the pitch halfway between its limits give a target of 0.75.
    const float target =
        LerpUnclamped(minForwardSpeedScale, maxForwardSpeedScale, NormalizedPitch());
    currentVelocityScale =
        target >= lastNormalizedVelocityScale
            ? std::min(currentVelocityScale + Time::Delta() * accelerationRate, target)
            : std::max(currentVelocityScale - Time::Delta() * deccelerationRate, target);
    currentVelocityScale =
        std::clamp(currentVelocityScale, minForwardSpeedScale, maxForwardSpeedScale);
    lastNormalizedVelocityScale = normalizedVelocityScale = target;
    Object()->SetPosition(Object()->Position() + ForwardVelocity() * Time::Delta());
}

void GliderController::LimitAltitude() {
    const Vec3 position = Object()->Position();
    const bool tooHigh =
        PlayerController::instance->currentSection->GetHeightAboveYLine(position) > maxAltitude;
    // The sinking builds up and fades instead of switching: at a rate of 1 per second it takes a
    // second to reach full strength, and it lingers for a while below maxAltitude.
    currentDownForceScale = Clamp01(
        currentDownForceScale + Time::Delta() * (tooHigh ? downForceIncRate : -downForceDecRate));
    Object()->SetPosition(position - UP * (Time::Delta() * downForce * currentDownForceScale));
}

}  // namespace kerfu
