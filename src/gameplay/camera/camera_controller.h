#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "gameplay/camera/camera_dynamics_data.h"

namespace kerfu {

class Animator;
class Camera;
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
    CameraState currentState = CameraState::Tumble;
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

private:
    using Following = CameraDynamicsData::Following;

    void OnIntroFinished();
    void DoIntroBlend();

    void ReactToDeath();
    void UpdateState();
    const Following& CurrentFollowing() const;
    void UpdateCamera();
    void EaseFraming();
    void CollisionCheck();
    /// From 0 at the state's lowest speed to 1 at its highest, and on beyond both.
    float SpeedShare() const;
    void Turn(float smoothTime);
    void UpdateNearGroundPitch();
    void UpdateFOV(const Vec2& range, float speedShare);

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

    CameraDynamicsData::Framing framing;
    Vec3 currentTargetPosition;
    Vec3 positionVelocity;
    Vec3 lookAtPoint;
    Vec3 targetVelocityVector;
    Vec3 targetLookVector;
    Vec3 currentLookVector;
    Vec3 rotationVelocity;
    float targetFOV = 0;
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
