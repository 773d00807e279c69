/*
 * Switches a camera between two placements, with their lens settings, according to the shape of
 * the screen. CheckOrientation runs once on creation and then every late update; it works out the
 * orientation when the size has changed or it is forced to, and touches the camera only when the
 * orientation differs from the one last applied.
 */
#include "gameplay/camera/orientation_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/window/screen.h"

namespace kerfu {

KERFU_COMPONENT(OrientationController);

void OrientationController::Declare(Fields<OrientationController>& type) {
    using Self = OrientationController;
    type.Field("forceUpdate", &Self::forceUpdate)
        .Field("isOrthographic", &Self::isOrthographic)
        .Field("portraitFOV", &Self::portraitFOV)
        .Field("landscapeFOV", &Self::landscapeFOV)
        .Field("portraitNearClip", &Self::portraitNearClip)
        .Field("landscapeNearClip", &Self::landscapeNearClip)
        .Field("portraitOrthoSize", &Self::portraitOrthoSize)
        .Field("landscapeOrthoSize", &Self::landscapeOrthoSize)
        .Field("useClipValues", &Self::useClipValues)
        .Field("portraitXForm", &Self::portraitXForm)
        .Field("landscapeXForm", &Self::landscapeXForm);
}

void OrientationController::OnCreate() {
    screenResolution = Vec2(Screen::Width(), Screen::Height());
    // Forced, because the size was stored just above and would otherwise look unchanged, leaving
    // the orientation unread.
    CheckOrientation(true);
}

void OrientationController::CheckOrientation(bool forceCheck) {
    const Vec2 size(Screen::Width(), Screen::Height());
    if (forceCheck || size != screenResolution) {
        screenResolution = size;
        orientation = size.x > size.y ? LANDSCAPE : PORTRAIT;
    }
    // Going from 1920x1080 to 1280x720 is still landscape, so nothing is moved. A forced check
    // stops here too.
    if (orientation == lastOrientation) return;

    const bool landscape = orientation == LANDSCAPE;
    // The object for the current orientation must be set, as it is used without a check.
    const SceneObject& placement = landscape ? *landscapeXForm : *portraitXForm;
    Object()->SetPose(placement.Position(), placement.Rotation());
    Camera& camera = *Object()->Require<Camera>();
    camera.fieldOfView = landscape ? landscapeFOV : portraitFOV;
    if (useClipValues) camera.nearClip = landscape ? landscapeNearClip : portraitNearClip;
    if (isOrthographic)
        camera.orthographicSize = landscape ? landscapeOrthoSize : portraitOrthoSize;
    lastOrientation = orientation;
}

}  // namespace kerfu
