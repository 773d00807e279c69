/*
 * The follow half of the run camera, which trails the doll while it tumbles, tucks or glides.
 * UpdateState picks the state and writes the goals for it: target, distance, height and
 * look-ahead. UpdateCamera eases the current values toward those goals, keeps the wanted position
 * clear of the ground, then moves, turns and zooms the camera. The smoothing velocities are
 * members shared by the states, so a change of state carries the motion on instead of starting it
 * from rest. It relies on UpdateState having set the target, and the glider when gliding.
 */
#include "core/util/marlok_math.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/doll/driver.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/lava/lava_flow_manager.h"
#include "gameplay/player/player_controller.h"
#include "world/brasken_world_section.h"

namespace kerfu {
namespace {

// The ground ray starts this many clearances above the camera's goal, and ends one below it.
constexpr float GROUND_RAY_LIFT = 9;
// Once the lava has passed the doll, how far past still counts.
constexpr float LAVA_PROXIMITY_MAX = 7;

const CameraDynamicsData& Data() {
    return CameraDynamicsData::Get();
}

// Having no current section counts as dry land.
bool InWaterSection() {
    const BraskenWorldSection* section = PlayerController::instance->currentSection;
    return section && section->isWaterSection;
}

bool IsWater(int layer) {
    // The layer is looked up once, on the first call, and kept.
    static const int WATER = Layers::Find("Water");
    return layer == WATER;
}

float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return MarlokMath::NormalizeRangeValues(value, fromMin, fromMax, toMin, toMax);
}

}  // namespace

// Values from 1 to 7 all normalize to 1, while 0.4 stays 0.4. With no lava manager the last
// proximity is kept.
void CameraController::ReadLavaProximity() {
    if (const LavaFlowManager* lava = LavaFlowManager::instance) {
        lavaProximityScale = std::clamp(lava->camLavaProximityScale, 0.0f, LAVA_PROXIMITY_MAX);
    }
    normalizedLavaScale = Clamp01(lavaProximityScale);
}

// The glider comes before tucking, and tumbling is what remains. Only goals change here; the
// easing toward them is left to UpdateCamera.
void CameraController::UpdateState() {
    const PlayerController& player = *PlayerController::instance;
    const CameraDynamicsData& data = Data();
    if (AbilityManager::IsAbilityActive(AbilityType::Glider)) {
        // A glide's framing doesn't depend on the section, so it is set once on entry. Only the
        // direction of flight needs refreshing on each call.
        if (currentState != CameraState::Gliding) {
            currentState = CameraState::Gliding;
            if (!glider) glider = player.glider;
            target = glider->Object();
            targetVelocityScale = data.gliderVelocityVectorScale;
            targetDistance = data.glideDistance;
            targetHeight = data.glideHeight;
        }
        targetVelocityVector = Normalized(glider->velocityVector);
        return;
    }

    const bool water = InWaterSection();
    if (PlayerController::Tucking()) {
        // The exchange stores the new state and tests the old one in a single step, so the target
        // is switched only on entry.
        if (std::exchange(currentState, CameraState::Tucking) != CameraState::Tucking) {
            target = player.tuckSphere;
        }
        targetVelocityVector = Normalized(player.lastTuckSphereVelocity);
        // Set on every call, not just on entry, because the doll can pass into or out of a water
        // section while it stays tucked.
        targetVelocityScale = water ? data.waterVelocityVectorScale : data.tuckVelocityVectorScale;
        targetDistance = water ? data.tuckDistanceWater : data.tuckDistance;
        targetHeight = water ? data.tuckHeightWater : data.tuckHeight;
        return;
    }

    if (std::exchange(currentState, CameraState::Tumble) != CameraState::Tumble) {
        target = player.playerXForm;
    }
    targetVelocityVector = Normalized(player.lastMainBodyVelocity);
    targetVelocityScale = water ? data.waterVelocityVectorScale : data.tumbleVelocityVectorScale;
    targetDistance = water ? data.tumbleDistanceWater : data.tumbleDistance;
    targetHeight = water ? data.tumbleHeightWater : data.tumbleHeight;
}

void CameraController::UpdateCamera() {
    PlayerController& player = *PlayerController::instance;
    EaseFraming();
    // Comes first, since the position below is built from the eased distance and height.
    if (trackPosition) {
        currentTargetPosition = target->Position() + player.sectionDirection * currentDistance;
        currentTargetPosition.y += currentHeight;
    }
    // The ground can only raise the goal, never lower it. This runs even when trackPosition is off
    // and the goal is otherwise left as it was.
    if (const auto ground = CollisionCheck(InWaterSection())) {
        const float clearance =
            IsWater(ground->collider->Object()->Layer()) ? minGroundYWater : minGroundY;
        currentTargetPosition.y = std::max(currentTargetPosition.y, ground->point.y + clearance);
    }

    const float mag = player.GetCurrentVelocityMagnitude();
    const float minMag = player.PlayerPhysics().minMagnitude;
    const float maxMag = player.PlayerPhysics().maxMagnitude;
    // GliderFollower does its own turning and zooming, so the steps below, the near-ground tilt
    // among them, are skipped for a glide.
    if (currentState == CameraState::Gliding) {
        GliderFollower();
        return;
    }
    const bool tucking = currentState == CameraState::Tucking;
    if (tucking) {
        TuckFollower(mag, minMag, maxMag);
    } else {
        TumbleFollower(mag, minMag, maxMag);
    }

    // Taken after the follower has moved the camera, so that the direction fits its new place.
    // With trackRotation off, the camera goes on turning toward the last direction it was given.
    if (trackRotation) targetLookVector = Normalized(lookAtPoint - Object()->Position());
    Turn(targetSmoothRotationTime);
    if (myCamera->Object()->IsActiveSelf()) UpdateNearGroundPitch();

    const CameraDynamicsData& data = Data();
    if (tucking) {
        UpdateFOV(mag, minMag, maxMag, data.tuckMinVelocityFOV, data.tuckMaxVelocityFOV,
                  data.tuckFieldOfVIewIncrementRate, data.tuckFieldOfVIewDecrementRate);
    } else {
        UpdateFOV(mag, minMag, maxMag, data.tumbleMinVelocityFOV, data.tumbleMaxVelocityFOV,
                  data.tumbleFieldOfVIewIncrementRate, data.tumbleFieldOfVIewDecrementRate);
    }
}

// Each value closes a share of its gap per frame. The clamp stops a long frame from overshooting:
// a rate of 5 over 0.3 seconds would be 1.5 gaps, and is cut to exactly one.
void CameraController::EaseFraming() {
    const float dt = Time::Delta();
    currentVelocityScale +=
        (targetVelocityScale - currentVelocityScale) * Clamp01(dt * veloctyScaleLerp);
    currentHeight += (targetHeight - currentHeight) * Clamp01(dt * heightLerp);
    currentDistance += (targetDistance - currentDistance) * Clamp01(dt * distanceLerp);
}

// Looks straight down through the camera's goal. With a reach of 2 the ray starts 18 above the
// goal and is 20 long, so it ends 2 below. Starting that high lets it find ground that the goal
// has sunk beneath. A dead doll has its own reach, and uses the ordinary mask even in a water
// section.
std::optional<RayHit> CameraController::CollisionCheck(bool isWaterSection) const {
    const bool dead = PlayerController::instance->dead;
    const float reach = dead ? checkCollisionYDead : minGroundY;
    return Physics::Raycast(
        currentTargetPosition + UP * (GROUND_RAY_LIFT * reach), -UP, (GROUND_RAY_LIFT + 1) * reach,
        !dead && isWaterSection ? waterSectionCollisionMask : collisionMask, Triggers::Include);
}

void CameraController::TumbleFollower(float mag, float minMag, float maxMag) {
    const CameraDynamicsData& data = Data();
    Follow(
        mag, minMag, maxMag, {data.tumbleSmoothPositionTimeMin, data.tumbleSmoothPositionTimeMax},
        {data.tumbleSmoothRotationTimeMin, data.tumbleSmoothRotationTimeMax}, tumbleLookatOffset);
}

void CameraController::TuckFollower(float mag, float minMag, float maxMag) {
    const CameraDynamicsData& data = Data();
    Follow(mag, minMag, maxMag, {data.tuckSmoothPositionTimeMin, data.tuckSmoothPositionTimeMax},
           {data.tuckSmoothRotationTimeMin, data.tuckSmoothRotationTimeMax}, tuckLookatOffset);
}

// In each pair of times, x belongs to the lowest speed and y to the highest. The offset is passed
// by reference so that tumbling and tucking each keep their own. With a velocity scale of 3.5 and
// a lava scale of 0.4, the camera looks 2.1 ahead of the target; at a lava scale of 1 it looks at
// the target itself.
void CameraController::Follow(float mag, float minMag, float maxMag, const Vec2& positionTimes,
                              const Vec2& rotationTimes, Vec3& lookatOffset) {
    targetSmoothPositionTime = Remap(mag, minMag, maxMag, positionTimes.x, positionTimes.y);
    targetSmoothRotationTime = Remap(mag, minMag, maxMag, rotationTimes.x, rotationTimes.y);
    Object()->SetPosition(SmoothDamp(Object()->Position(), currentTargetPosition, positionVelocity,
                                     targetSmoothPositionTime, Time::Delta()));
    // The look ahead shrinks as the lava closes in, which brings the lava into view.
    lookatOffset = targetVelocityVector * (1 - normalizedLavaScale) * currentVelocityScale;
    LookAt(target->Position() + lookatOffset);
}

// Unlike Follow, this takes the look-ahead straight from the data, with neither easing nor lava,
// and its smoothing times don't vary with speed.
void CameraController::GliderFollower() {
    const CameraDynamicsData& data = Data();
    Object()->SetPosition(SmoothDamp(Object()->Position(), currentTargetPosition, positionVelocity,
                                     data.glideSmoothPositionTime, Time::Delta()));
    glideLookatOffset = targetVelocityVector * data.gliderVelocityVectorScale;
    LookAt(target->Position() + glideLookatOffset);
    targetLookVector = Normalized(lookAtPoint - Object()->Position());
    Turn(data.glideSmoothRotationTime);

    // The zoom follows the glider's own speed scale between its limits, not the doll's speed.
    const float wanted =
        Remap(glider->currentVelocityScale, glider->minForwardSpeedScale,
              glider->maxForwardSpeedScale, data.glideMinVelocityFOV, data.glideMaxVelocityFOV);
    ApplyFOV(wanted, data.glideFieldOfVIewIncrementRate, data.glideFieldOfVIewDecrementRate,
             data.glideMinVelocityFOV, data.glideMaxVelocityFOV);
}

// Stores the point from which the look direction is worked out afterwards, and moves the marker
// object to it. The debug sphere is optional and trails behind.
void CameraController::LookAt(const Vec3& point) {
    lookAtPoint = point;
    lookatTarget->SetPosition(point);
    if (debugSphere) {
        debugSphere->SetPosition(
            Lerp(debugSphere->Position(), lookAtPoint, Time::Delta() * debugSphereLerpRate));
    }
}

void CameraController::Turn(float smoothTime) {
    currentLookVector = SmoothDamp(currentLookVector, targetLookVector, rotationVelocity,
                                   smoothTime, Time::Delta());
    Object()->SetRotation(LookRotation(currentLookVector, upVector));
}

void CameraController::UpdateNearGroundPitch() {
    const CameraDynamicsData& data = Data();
    const Driver& doll = *PlayerController::instance->player;
    const float onGround =
        IsWater(doll.groundLayer) ? data.nearGroundWaterPitch : data.nearGroundPitch;
    // On the ground the full tilt applies, and it fades out with height: with -7.5 degrees and a
    // proximity of 10, a doll 5 up gets -3.75, and one at 10 or above gets none.
    const float wanted = onGround * (1 - Clamp01(doll.groundDistance / data.nearGroundProximity));
    // The spring's speed is limited by never letting it see a goal that is far away.
    const float goal =
        MoveTowards(currentPitch, wanted, data.nearGroundMaxPitchSpeed * data.nearGroundSmoothing);
    // With a limit of 15 degrees per second and a smoothing time of 0.1, the goal is never more
    // than 1.5 degrees from the current pitch.
    currentPitch =
        SmoothDamp(currentPitch, goal, pitchVelocity, data.nearGroundSmoothing, Time::Delta());
    // Set as the camera object's local rotation, which keeps the tilt apart from the rotation that
    // Turn gives this object.
    myCamera->Object()->SetLocalRotation(AngleAxis(currentPitch, RIGHT));
}

void CameraController::UpdateFOV(float mag, float minMag, float maxMag, float minVelocityFOV,
                                 float maxVelocityFOV, float incRate, float decRate) {
    const CameraDynamicsData& data = Data();
    const bool water = InWaterSection();
    const float low = water ? data.minWaterVelocityFOV : minVelocityFOV;
    const float high = water ? data.maxWaterVelocityFOV : maxVelocityFOV;
    // Water changes only the range that the speed is mapped to. The limits passed on are still the
    // state's own, so they cut off a water range that reaches beyond them.
    ApplyFOV(Remap(mag, minMag, maxMag, low, high), incRate, decRate, minVelocityFOV,
             maxVelocityFOV);
}

void CameraController::ApplyFOV(float wanted, float incRate, float decRate, float minFOV,
                                float maxFOV) {
    const float dt = Time::Delta();
    // The step is limited separately each way. From 60 degrees, with a frame of 0.1 seconds and
    // rates of 5 up and 30 down, the result lies between 57 and 60.5.
    const float eased = std::clamp(wanted, targetFOV - dt * decRate, targetFOV + dt * incRate);
    // The state's limits come last and outrank the rates, so a view outside them on entering a
    // state jumps to the nearest limit.
    myCamera->fieldOfView = targetFOV = std::clamp(eased, minFOV, maxFOV);
}

}  // namespace kerfu
