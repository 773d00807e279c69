#pragma once

#include <span>

#include "engine/input/input.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kerfu {

class Camera;

/// Photo mode's camera. A finger or the right stick orbits the doll; two fingers roll, zoom and
/// pan.
class ScreenShotCameraController : public Component {
public:
    static void Declare(Fields<ScreenShotCameraController>& type);

    void ResetCamera();

    /// This camera, and not the run's, sets the shadow distance.
    static inline bool screenshotMode = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { screenshotMode = false; }

    /// `pixels` across the whole viewfinder make half a turn.
    void Orbit(Vec2 pixels);
    void UpdateStick();
    void UpdateDrag(std::span<const Touch> fingers);
    void UpdatePinch(std::span<const Touch> fingers);
    void SetFieldOfView(float degrees);
    void KeepClearOfScenery();

    // Degrees.
    float minFOV = 25;
    float maxFOV = 90;
    float rotationSpeed = 1;
    // Metres: behind the pivot, in front of an obstacle, and above the pivot's line.
    float cameraZOffset = 8;
    float cameraZCollisionBuffer = 1;
    float cameraYCollisionBuffer = 0.25f;
    LayerMask collisionMask;

    /// The pivot.
    Handle<SceneObject> xForm;
    Handle<Camera> cam;
    float defaultFov = 0;
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    /// The camera's tilt within the pivot.
    Vec3 camPanEuler;

    bool dragGesture = false;
    Vec2 lastDragVector;
    bool pinchGesture = false;
    Vec2 startPinchVector;
    Vec2 lastPinchCenter;
    float startRoll = 0;
    float startFOV = 0;
};

}  // namespace kerfu
