#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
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

// The ground ray starts this many clearances above the camera, and ends one below it.
constexpr float GROUND_RAY_LIFT = 9;

bool InWaterSection() {
    const BraskenWorldSection* section = PlayerController::instance->currentSection;
    return section && section->isWaterSection;
}

bool IsWater(int layer) {
    static const int WATER = Layers::Find("Water");
    return layer == WATER;
}

float Within(const Vec2& range, float share) {
    return LerpUnclamped(range.x, range.y, share);
}

}  // namespace

void CameraController::UpdateState() {
    const PlayerController& player = *PlayerController::instance;
    CameraState state = CameraState::Tumble;
    SceneObject* followed = player.playerXForm;
    Vec3 velocity = player.LastVelocity();
    if (AbilityManager::IsAbilityActive(AbilityType::Glider)) {
        state = CameraState::Gliding;
        followed = player.glider->Object();
        velocity = player.glider->velocityVector;
    } else if (PlayerController::Tucking()) {
        state = CameraState::Tucking;
        followed = player.tuckSphere;
    }
    if (std::exchange(currentState, state) != state) target = followed;
    targetVelocityVector = Normalized(velocity);
}

const CameraController::Following& CameraController::CurrentFollowing() const {
    const CameraDynamicsData& data = CameraDynamicsData::Get();
    if (currentState == CameraState::Gliding) return data.glide;
    return currentState == CameraState::Tucking ? data.tuck : data.tumble;
}

float CameraController::SpeedShare() const {
    PlayerController& player = *PlayerController::instance;
    if (currentState == CameraState::Gliding) {
        const GliderController& glider = *player.glider;
        return (glider.currentVelocityScale - glider.minForwardSpeedScale) /
               (glider.maxForwardSpeedScale - glider.minForwardSpeedScale);
    }
    const PlayerPhysicsData& physics = player.PlayerPhysics();
    return (player.GetCurrentVelocityMagnitude() - physics.minMagnitude) /
           (physics.maxMagnitude - physics.minMagnitude);
}

void CameraController::UpdateCamera() {
    EaseFraming();
    if (trackPosition) {
        currentTargetPosition = target->Position() + UP * framing.height +
                                PlayerController::instance->sectionDirection * framing.distance;
    }
    CollisionCheck();

    const Following& following = CurrentFollowing();
    const bool gliding = currentState == CameraState::Gliding;
    const float speedShare = SpeedShare();
    Object()->SetPosition(SmoothDamp(Object()->Position(), currentTargetPosition, positionVelocity,
                                     Within(following.smoothPositionTime, speedShare),
                                     Time::Delta()));

    // The look ahead shrinks as the lava closes in, which brings the lava into view.
    const LavaFlowManager* lava = LavaFlowManager::instance;
    const float calm = lava ? 1 - Clamp01(lava->camLavaProximityScale) : 1;
    const float ahead =
        gliding ? following.dry.velocityVectorScale : framing.velocityVectorScale * calm;
    lookAtPoint = target->Position() + targetVelocityVector * ahead;
    if (debugSphere) {
        debugSphere->SetPosition(
            Lerp(debugSphere->Position(), lookAtPoint, Time::Delta() * debugSphereLerpRate));
    }

    if (trackRotation || gliding) targetLookVector = Normalized(lookAtPoint - Object()->Position());
    Turn(Within(following.smoothRotationTime, speedShare));
    if (!gliding && myCamera->Object()->IsActiveSelf()) UpdateNearGroundPitch();
    UpdateFOV(InWaterSection() && !gliding ? CameraDynamicsData::Get().waterFieldOfView
                                           : following.fieldOfView,
              speedShare);
}

void CameraController::EaseFraming() {
    const bool wet = InWaterSection() && currentState != CameraState::Gliding;
    const auto& wanted = wet ? CurrentFollowing().inWater : CurrentFollowing().dry;
    framing.velocityVectorScale = Lerp(framing.velocityVectorScale, wanted.velocityVectorScale,
                                       Time::Delta() * veloctyScaleLerp);
    framing.height = Lerp(framing.height, wanted.height, Time::Delta() * heightLerp);
    framing.distance = Lerp(framing.distance, wanted.distance, Time::Delta() * distanceLerp);
}

void CameraController::CollisionCheck() {
    const bool dead = PlayerController::instance->dead;
    const float reach = dead ? checkCollisionYDead : minGroundY;
    const auto ground = Physics::Raycast(
        currentTargetPosition + UP * (GROUND_RAY_LIFT * reach), -UP, (GROUND_RAY_LIFT + 1) * reach,
        !dead && InWaterSection() ? waterSectionCollisionMask : collisionMask);
    if (!ground) return;
    const float clearance =
        IsWater(ground->collider->Object()->Layer()) ? minGroundYWater : minGroundY;
    currentTargetPosition.y = std::max(currentTargetPosition.y, ground->point.y + clearance);
}

void CameraController::Turn(float smoothTime) {
    currentLookVector = SmoothDamp(currentLookVector, targetLookVector, rotationVelocity,
                                   smoothTime, Time::Delta());
    Object()->SetRotation(LookRotation(currentLookVector, upVector));
}

void CameraController::UpdateNearGroundPitch() {
    const CameraDynamicsData& data = CameraDynamicsData::Get();
    const Driver& doll = *PlayerController::instance->player;
    const float onGround =
        IsWater(doll.groundLayer) ? data.nearGroundWaterPitch : data.nearGroundPitch;
    const float wanted = Lerp(onGround, 0, doll.groundDistance / data.nearGroundProximity);
    // The spring's speed is limited by never letting it see a goal that is far away.
    const float goal =
        MoveTowards(currentPitch, wanted, data.nearGroundMaxPitchSpeed * data.nearGroundSmoothing);
    currentPitch =
        SmoothDamp(currentPitch, goal, pitchVelocity, data.nearGroundSmoothing, Time::Delta());
    myCamera->Object()->SetLocalRotation(AngleAxis(currentPitch, RIGHT));
}

void CameraController::UpdateFOV(const Vec2& range, float speedShare) {
    const Following& following = CurrentFollowing();
    const float eased =
        std::clamp(Within(range, speedShare), targetFOV - Time::Delta() * following.narrowRate,
                   targetFOV + Time::Delta() * following.widenRate);
    myCamera->fieldOfView = targetFOV =
        std::clamp(eased, following.fieldOfView.x, following.fieldOfView.y);
}

}  // namespace kerfu
