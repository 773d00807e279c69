/*
 * Decides each frame whether the run camera follows its target or watches from vantage points, and
 * hands over to it from the intro. OnCreate settles the target that OnStart then aims at, and
 * ReactToDeath can switch to the action camera. The intro blend runs on top of the follow branch:
 * StartIntroBlend resets its clock, DoIntroBlend advances it, and OnIntroFinished turns the
 * intro's objects off and the run camera on.
 */
#include "gameplay/camera/camera_controller.h"

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/fields.h"
#include "gameplay/player/player_controller.h"
#include "replay/brasken_replay_manager.h"
#include "screens/run/photo/screen_shot_camera_controller.h"
#include "screens/run/tutorial/tutorial_controller.h"
#include "world/components/lookat.h"
#include "world/world_builder.h"

namespace kerfu {
namespace {

// introBlendTime begins at this value, so no blend runs until StartIntroBlend sets it to zero.
constexpr float INTRO_BLEND_TIME_MAX = 1;

// After the glider has moved; before whatever lines itself up with the view.
constexpr int CAMERA_ORDER = -2;

}  // namespace

KERFU_COMPONENT(CameraController);

void CameraController::Declare(Fields<CameraController>& type) {
    using Self = CameraController;
    type.Order(CAMERA_ORDER)
        .Method("StartIntroBlend", &Self::StartIntroBlend)
        .Field("target", &Self::target)
        .Field("trackPosition", &Self::trackPosition)
        .Field("trackRotation", &Self::trackRotation)
        .Field("upVector", &Self::upVector)
        .Field("introCameraTarget", &Self::introCameraTarget)
        .Field("introAnimator", &Self::introAnimator)
        .Field("introBlendCurve", &Self::introBlendCurve)
        .Field("blastSound", &Self::blastSound)
        .Field("debugSphere", &Self::debugSphere)
        .Field("debugSphereLerpRate", &Self::debugSphereLerpRate)
        .Field("minGroundY", &Self::minGroundY)
        .Field("minGroundYWater", &Self::minGroundYWater)
        .Field("checkCollisionYDead", &Self::checkCollisionYDead)
        .Field("collisionMask", &Self::collisionMask)
        .Field("waterSectionCollisionMask", &Self::waterSectionCollisionMask)
        .Field("veloctyScaleLerp", &Self::veloctyScaleLerp)
        .Field("heightLerp", &Self::heightLerp)
        .Field("distanceLerp", &Self::distanceLerp);
}

void CameraController::OnCreate() {
    instance = this;
    myCamera = Object()->Require<Camera>("GameCamera");
    // Where the camera looks, for whatever else wants to aim there.
    lookatTarget = SceneObject::Create("LookAtTarget");
    if (!target) target = PlayerController::instance->playerXForm;
    // Sections that are already active were added before this camera could listen, so their points
    // are collected here; later ones come through the event bound in OnEnable.
    if (WorldBuilder::instance) {
        WorldBuilder::instance->ForEachActiveSection(
            [this](WorldSection* section) { AddActionPoints(section); });
    }
}

void CameraController::OnEnable() {
    ListenWhileEnabled(WorldBuilder::onWorldSectionAdded, &CameraController::AddActionPoints);
    ListenWhileEnabled(GameManager::onGameStarted, [this] { introCameraTarget->SetActive(true); });
    ListenWhileEnabled(GameManager::onIntroFinished, &CameraController::OnIntroFinished);
}

void CameraController::OnStart() {
    targetLookVector = currentLookVector = Normalized(target->Position() - Object()->Position());
    const CameraDynamicsData& data = CameraDynamicsData::Get();
    // Current and target values start out equal, so the framing has nothing to ease toward until
    // the state changes it.
    currentVelocityScale = targetVelocityScale = data.tumbleVelocityVectorScale;
    currentHeight = targetHeight = data.tumbleHeight;
    currentDistance = targetDistance = data.tumbleDistance;
}

void CameraController::OnLateUpdate() {
    ReadLavaProximity();
    // Comes before the choice of mode, so a death that calls for the action camera gets it in the
    // same frame.
    if (PlayerController::instance->dead) ReactToDeath();
    UpdateState();

    const bool watching =
        BraskenReplayManager::PlayingReplay() && !TutorialController::bDoingTutorial;
    if (doActionCamera || watching) {
        ActionCamera();
    } else {
        UpdateCamera();
        // Must follow UpdateCamera, because the blend heads for the pose the run camera has just
        // taken.
        if (introBlendTime < INTRO_BLEND_TIME_MAX) DoIntroBlend();
    }
    if (!ScreenShotCameraController::screenshotMode) {
        // Grows with the view: a point looked at from 15 away gives shadows up to 25.
        RenderQuality::Current().shadowDistance =
            glm::distance(Object()->Position(), lookAtPoint) + SHADOW_DISTANCE_MIN;
    }
}

// Runs on every late update while the doll is dead, so it may only set things that can be set
// again without harm. Deaths not named here keep the follow camera, but with its position no
// longer tracked.
void CameraController::ReactToDeath() {
    const PlayerController& player = *PlayerController::instance;
    trackPosition = false;
    target = player.playerXForm;
    if (player.killedBy == DeathType::Pit) trackRotation = false;
    doActionCamera |= player.killedBy == DeathType::Lava || player.killedBy == DeathType::Drowned ||
                      player.killedBy == DeathType::Tornado;
}

void CameraController::StartIntroBlend() {
    if (BraskenReplayManager::PlayingReplay()) return;
    introBlendTime = 0;
    // With the component off, DoIntroBlend alone turns the intro camera; it still asks the
    // component for its rotation.
    introCameraTarget->Require<Lookat>()->SetEnabled(false);
}

void CameraController::DoIntroBlend() {
    introBlendTime += Time::Delta();
    // Clamped so that the last step reads the curve at its end: 0.99 plus a frame of 0.05 counts
    // as 1.
    const float blend = introBlendCurve.Evaluate(Clamp01(introBlendTime));
    SceneObject& intro = *introCameraTarget;
    const SceneObject& own = *myCamera->Object();
    // Starts from where the last frame left the intro camera, so the steps compound: a gap of 8
    // blended by 0.5 twice leaves 2, not 0.
    intro.SetPosition(LerpUnclamped(intro.Position(), own.Position(), blend));
    intro.SetRotation(Lerp(intro.Require<Lookat>()->GetLookAt(), own.Rotation(), blend));
    float& fieldOfView = intro.Require<Camera>()->fieldOfView;
    fieldOfView = Lerp(fieldOfView, myCamera->fieldOfView, blend);
}

void CameraController::OnIntroFinished() {
    introCameraTarget->SetActive(false);
    introAnimator->SetEnabled(false);
    blastSound->SetActive(false);
    myCamera->Object()->SetActive(true);
}

}  // namespace kerfu
