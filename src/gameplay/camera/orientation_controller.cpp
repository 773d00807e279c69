#include "gameplay/camera/orientation_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/window/screen.h"

namespace kerfu {

KERFU_COMPONENT(OrientationController);

void OrientationController::Placement::Declare(Fields<Placement>& type) {
    using Self = Placement;
    type.Field("pose", &Self::pose)
        .Field("fieldOfView", &Self::fieldOfView)
        .Field("nearClip", &Self::nearClip)
        .Field("orthoSize", &Self::orthoSize);
}

void OrientationController::Declare(Fields<OrientationController>& type) {
    type.Field("portrait", &OrientationController::portrait)
        .Field("landscape", &OrientationController::landscape)
        .Field("isOrthographic", &OrientationController::isOrthographic)
        .Field("useClipValues", &OrientationController::useClipValues);
}

void OrientationController::CheckOrientation() {
    const bool isLandscape = Screen::Width() > Screen::Height();
    if (std::exchange(wasLandscape, isLandscape) == isLandscape) return;

    const Placement& placement = isLandscape ? landscape : portrait;
    Object()->SetPose(placement.pose->Position(), placement.pose->Rotation());
    Camera& camera = *Object()->Require<Camera>();
    camera.fieldOfView = placement.fieldOfView;
    if (useClipValues) camera.nearClip = placement.nearClip;
    if (isOrthographic) camera.orthographicSize = placement.orthoSize;
}

}  // namespace kerfu
