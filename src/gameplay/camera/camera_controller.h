#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "gameplay/camera/camera_dynamics_data.h"

namespace kerfu {

class Animator;
class Camera;
class GliderController;
class GizmoDummyXForm;
class WorldSection;

/// The run camera. It follows the doll from behind; for replays and the more dramatic deaths it
/// becomes an action camera, which watches from the sections' vantage points.
class CameraController : public Component {
public:
    enum class CameraState { None, Tumble, Tucking, Gliding };

    /// How far beyond the doll shadows reach.
    static constexpr float SHADOW_DISTANCE_MIN = 10;
    static inline Handle<CameraController> instance;

    static void Declare(Fields<CameraController>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

    /// Has the intro camera glide into the run camera's place, over one second.
    void StartIntroBlend();

    /// Cuts to a vantage point. With the test, only to one from which a living doll can be seen.
    void ActionCameraStart(bool lineOfSightTest);

    Handle<Camera> myCamera;
    Handle<SceneObject> target;
    bool trackPosition = true;
    bool trackRotation = true;
    Vec3 upVector = UP;

    Handle<SceneObject> introCameraTarget;
    Handle<Animator> introAnimator;
    Curve introBlendCurve;
    /// Switched off after the intro.
    Handle<SceneObject> blastSound;

    /// An optional marker that trails the point the camera looks at.
    Handle<SceneObject> debugSphere;
    float debugSphereLerpRate = 1;

    /// The least height above ground and water. After a death, ground is sought much further away.
    float minGroundY = 1.5f;
    float minGroundYWater = 1.5f;
    float checkCollisionYDead = 50;
    LayerMask collisionMask;
    LayerMask waterSectionCollisionMask;

    /// The rates at which the framing moves from one state's to the next.
    float veloctyScaleLerp = 1;
    float heightLerp = 1;
    float distanceLerp = 1;

    /// Which state it follows in, and the framing it eases toward.
    void UpdateState();
    void UpdateCamera();
    void TumbleFollower(float mag, float minMag, float maxMag);
    void TuckFollower(float mag, float minMag, float maxMag);
    void GliderFollower();
    /// Widens with speed, within the given limits; water sections narrow the range.
    void UpdateFOV(float mag, float minMag, float maxMag, float minVelocityFOV,
                   float maxVelocityFOV, float incRate, float decRate);
    /// The ground or water below the camera's goal, if any lies within reach.
    std::optional<RayHit> CollisionCheck(bool isWaterSection) const;

    CameraState currentState = CameraState::Tumble;
    /// The lava's nearness, 0 far behind to 1 at the doll (up to 7 once it has passed).
    float lavaProximityScale = 0;
    float normalizedLavaScale = 0;
    float targetFOV = 0;

private:
    void OnIntroFinished();
    void DoIntroBlend();

    void ReactToDeath();
    void ReadLavaProximity();
    void EaseFraming();
    void Follow(float mag, float minMag, float maxMag, const Vec2& positionTimes,
                const Vec2& rotationTimes, Vec3& lookatOffset);
    void LookAt(const Vec3& point);
    void Turn(float smoothTime);
    void UpdateNearGroundPitch();
    /// Moves the field of view toward `wanted` at the given rates, within the limits.
    void ApplyFOV(float wanted, float incRate, float decRate, float minFOV, float maxFOV);

    // action_camera.cpp
    void AddActionPoints(WorldSection* section);
    void ActionCamera();
    bool WantsCut();
    void UpdateActionPosition(bool lineOfSightTest);
    std::optional<Vec3> ChooseActionPoint(bool lineOfSightTest);
    float Weigh(const Vec3& point) const;
    bool CanSeeTargetFrom(const Vec3& point) const;
    Vec3 FindActionPoint() const;
    void UpdateActionCameraFieldOfView();

    Handle<GliderController> glider;
    Handle<SceneObject> lookatTarget;
    Vec3 currentTargetPosition;
    Vec3 positionVelocity;
    Vec3 lookAtPoint;
    Vec3 targetVelocityVector;
    Vec3 targetLookVector;
    Vec3 currentLookVector;
    Vec3 rotationVelocity;
    Vec3 glideLookatOffset;
    Vec3 tumbleLookatOffset;
    Vec3 tuckLookatOffset;
    float targetSmoothPositionTime = 0;
    float targetSmoothRotationTime = 0;
    float targetDistance = 0;
    float currentDistance = 0;
    float targetHeight = 0;
    float currentHeight = 0;
    float targetVelocityScale = 0;
    float currentVelocityScale = 0;
    float currentPitch = 0;
    float pitchVelocity = 0;
    float introBlendTime = 1;

    std::vector<Handle<GizmoDummyXForm>> actionPoints;
    bool doActionCamera = false;
    bool firstActionUpdate = true;
    bool bCanUpdateActionCameraPosition = true;
    int firstActionPointCount = 0;
    Vec3 currentActionPoint;
    float currentYMin = 0;
    float nextActionCamTime = 0;
    float timeSpentObstructed = 0;
    float shotTime = 0;
};

}  // namespace kerfu
