/*
 * Moves a camera rig toward a target object that the OrientCameraTo overloads place. They put the
 * target in its new pose at once and set `progression` to 0; OnUpdate then draws the rig after it
 * frame by frame until `progression` reaches 1. A new request in mid-flight starts over from
 * wherever the rig is.
 */
#include "screens/frontend/cave/camera_transition_manager.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(CameraTransitionManager);

void CameraTransitionManager::Declare(Fields<CameraTransitionManager>& type) {
    type.Order(-200)
        .Field("cameraRig", &CameraTransitionManager::cameraRig)
        .Field("cameraTarget", &CameraTransitionManager::cameraTarget)
        .Field("transitionSpeed", &CameraTransitionManager::transitionSpeed)
        .Field("transtitionCurves", &CameraTransitionManager::transtitionCurves);
}

void CameraTransitionManager::OrientCameraTo(const Quat& rotation, TransitionType type) {
    cameraTarget->SetRotation(rotation);
    transition = type;
    progression = 0;
}

void CameraTransitionManager::OrientCameraTo(const Vec3& point, const Quat& rotation,
                                             TransitionType type) {
    cameraTarget->SetPosition(point);
    OrientCameraTo(rotation, type);
}

void CameraTransitionManager::OrientCameraTo(const SceneObject& targetOrientation,
                                             TransitionType type) {
    OrientCameraTo(targetOrientation.Position(), targetOrientation.Rotation(), type);
}

void CameraTransitionManager::LookAt(const Vec3& point) {
    OrientCameraTo(LookRotation(point - cameraRig->Position()));
}

float CameraTransitionManager::CurveProgression() const {
    // Linear is -1 and has no curve, so it must return before the lookup; EaseIn, at 0, takes the
    // first curve.
    if (transition == TransitionType::Linear) return progression;
    return transtitionCurves[static_cast<size_t>(transition)].Evaluate(progression);
}

void CameraTransitionManager::OnUpdate() {
    if (progression >= 1) return;
    progression += Time::Delta() * transitionSpeed;
    // Each step starts from where the rig is, so even a linear transition eases out.
    const float share = CurveProgression();
    const Quat from = cameraRig->Rotation();
    // A quaternion and its negative are the same rotation. Flipping the target when the dot
    // product is negative makes the rig turn the shorter way.
    const Quat to = cameraTarget->Rotation() * Sign(glm::dot(from, cameraTarget->Rotation()));
    // Unclamped, so that a curve may overshoot 1; blending shortens the quaternion, hence the
    // normalizing.
    cameraRig->SetPose(LerpUnclamped(cameraRig->Position(), cameraTarget->Position(), share),
                       glm::normalize(LerpUnclamped(from, to, share)));
}

}  // namespace kerfu
