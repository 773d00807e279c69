#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Camera;

/// Zooms by at most `maxStep` degrees, within `limits`, toward a view `height` tall at `subject`.
void ZoomToFrame(Camera& camera, const Vec3& subject, float height, float maxStep,
                 const Vec2& limits);

/// Zooms its camera so that a target keeps its size on screen.
class DynamicFOV : public Component {
public:
    static void Declare(Fields<DynamicFOV>& type);

    void OnLateUpdate() override { UpdatFieldOfView(); }
    void UpdatFieldOfView();

    /// Without one, it takes the run camera's.
    Handle<SceneObject> target;
    bool useCameraControllerTarget = false;
    float fovHeight = 2;
    /// Degrees per second.
    float changeRate = 15;
    float minFov = 35;
    float maxFov = 65;
};

}  // namespace kerfu
