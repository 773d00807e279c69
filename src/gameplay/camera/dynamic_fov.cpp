/*
 * Zooms a camera so that a frame of a given height fits its view at the subject's depth.
 * ZoomToFrame does the sum and the limiting, and DynamicFOV calls it every late update with its
 * own target or the run camera's.
 */
#include "gameplay/camera/dynamic_fov.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "gameplay/camera/camera_controller.h"

namespace kerfu {

KERFU_COMPONENT(DynamicFOV);

void ZoomToFrame(Camera& camera, const Vec3& subject, float height, float maxStep,
                 const Vec2& limits) {
    // Depth is measured along the view direction, not straight to the subject, because the view's
    // height depends only on that.
    const float depth = glm::dot(subject - camera.Object()->Position(), camera.Object()->Forward());
    // Half the height over the depth is the tangent of half the angle: a height of 2 at a depth of
    // 2 gives about 53 degrees.
    const float wanted = 2 * std::atan(height * 0.5f / depth) * RAD_TO_DEG;
    camera.fieldOfView =
        std::clamp(MoveTowards(camera.fieldOfView, wanted, maxStep), limits.x, limits.y);
}

void DynamicFOV::Declare(Fields<DynamicFOV>& type) {
    type.Field("target", &DynamicFOV::target)
        .Field("useCameraControllerTarget", &DynamicFOV::useCameraControllerTarget)
        .Field("fovHeight", &DynamicFOV::fovHeight)
        .Field("changeRate", &DynamicFOV::changeRate)
        .Field("minFov", &DynamicFOV::minFov)
        .Field("maxFov", &DynamicFOV::maxFov);
}

void DynamicFOV::UpdatFieldOfView() {
    // Once set here the flag stays set, so from then on the target is fetched from the run camera
    // every frame and follows its changes.
    if (!target) useCameraControllerTarget = true;
    if (useCameraControllerTarget && CameraController::instance) {
        target = CameraController::instance->target;
    }
    if (!target) return;
    ZoomToFrame(*Object()->Require<Camera>(), target->Position(), fovHeight,
                Time::Delta() * changeRate, {minFov, maxFov});
}

}  // namespace kerfu
