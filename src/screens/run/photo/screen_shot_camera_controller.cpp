/*
 * Turns touches, the mouse wheel or the right stick into the pitch, yaw, roll, pan and zoom of the
 * photo camera. Rotation goes on a pivot, while the camera hangs behind it and carries the pan as
 * its own local tilt. Each update takes either the stick or the wheel, pinch and drag, and a
 * running pinch shuts out the drag. ScreenshotScreen's instance must exist, since its preview
 * rectangle scales and bounds the gestures, and its shareState stops all input.
 */
#include "screens/run/photo/screen_shot_camera_controller.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/fields.h"
#include "gameplay/camera/camera_controller.h"
#include "screens/run/photo/screenshot_screen.h"
#include "ui/input/gamepad.h"

namespace kerfu {
namespace {

/// Pixels between two fingers, below which they make no pinch.
constexpr float MIN_PINCH_SPAN = 25;
/// Pixels a frame at full lean.
constexpr float STICK_SPEED = 5;
constexpr float STICK_DEAD_ZONE = 0.25f;
/// How far the view may be panned off the doll, in fields of view.
constexpr float MAX_PAN = 0.4f;
/// What one notch of the mouse wheel multiplies the field of view by.
constexpr float WHEEL_ZOOM = 0.9f;

Rect Viewfinder() {
    return ScreenshotScreen::instance->GetPreviewRect();
}

bool HasLifted(const Touch& finger) {
    return finger.phase == Touch::Phase::Ended;
}

std::vector<Touch> Fingers() {
    std::vector<Touch> fingers;
    for (const Touch& touch : Input::Touches()) {
        if (touch.source != Touch::Source::Steering) fingers.push_back(touch);
    }
    return fingers;
}

}  // namespace

KERFU_COMPONENT(ScreenShotCameraController);

void ScreenShotCameraController::Declare(Fields<ScreenShotCameraController>& type) {
    using Self = ScreenShotCameraController;
    type.Field("minFOV", &Self::minFOV)
        .Field("maxFOV", &Self::maxFOV)
        .Field("rotationSpeed", &Self::rotationSpeed)
        .Field("cameraZOffset", &Self::cameraZOffset)
        .Field("collisionMask", &Self::collisionMask);
}

void ScreenShotCameraController::OnCreate() {
    xForm = Object()->Require("Pivot");
    cam = xForm->Require<Camera>("Camera");
    defaultFov = cam->fieldOfView;
}

void ScreenShotCameraController::OnEnable() {
    screenshotMode = true;
    ResetCamera();
}

void ScreenShotCameraController::ResetCamera() {
    pinchGesture = dragGesture = false;
    pitch = yaw = roll = 0;
    camPanEuler = {};
    xForm->SetRotation(Quat());
    cam->Object()->SetLocalRotation(Quat());
    cam->fieldOfView = defaultFov;
    KeepClearOfScenery();
}

void ScreenShotCameraController::OnUpdate() {
    // Shadows have to reach past the doll, so their distance grows with the gap between pivot and
    // camera. It is set before the early return, and so also while a picture waits.
    RenderQuality::Current().shadowDistance =
        glm::distance(xForm->Position(), cam->Object()->Position()) +
        CameraController::SHADOW_DISTANCE_MIN;
    if (ScreenshotScreen::shareState) return;

    if (Gamepad::UsingGamepad()) {
        UpdateStick();
    } else {
        // A mouse has no second finger to pinch with.
        SetFieldOfView(cam->fieldOfView * std::pow(WHEEL_ZOOM, Input::Scroll().y));
        const std::vector<Touch> fingers = Fingers();
        UpdatePinch(fingers);
        if (pinchGesture) {
            // Ending the drag makes a finger that stays down after the pinch start afresh, instead
            // of turning the view by its distance from an old lastDragVector.
            dragGesture = false;
            return;
        }
        UpdateDrag(fingers);
    }
    KeepClearOfScenery();
}

void ScreenShotCameraController::Orbit(Vec2 pixels) {
    // With rotationSpeed 1, 256 pixels across a viewfinder 1024 wide make a turn of 45 degrees.
    // The sine and cosine below allow for the roll: at roll 0 a sideways move changes yaw, and at
    // roll 90 it changes pitch.
    const Vec2 turn = pixels / Viewfinder().Size() * rotationSpeed * 180.0f;
    const float cosine = std::cos(roll * DEG_TO_RAD);
    const float sine = std::sin(roll * DEG_TO_RAD);
    pitch = std::clamp(pitch - (turn.x * sine + turn.y * cosine), -90.0f, 90.0f);
    yaw = Repeat(yaw + turn.x * cosine - turn.y * sine, 360);
    xForm->SetRotation(FromEuler({pitch, yaw, roll}));
}

void ScreenShotCameraController::UpdateStick() {
    const Vec2 stick = STICK_SPEED * Vec2(Gamepad::GetAxis(Gamepad::Axis::R_JOYSTICK_X),
                                          Gamepad::GetAxis(Gamepad::Axis::R_JOYSTICK_Y));
    if (glm::length(stick) >= STICK_DEAD_ZONE) Orbit(stick);
}

void ScreenShotCameraController::UpdateDrag(std::span<const Touch> fingers) {
    if (fingers.empty()) {
        dragGesture = false;
        return;
    }
    const Touch& finger = fingers.front();
    // The first frame of a drag only stores the position, as there is nothing yet to measure from.
    // The frame in which the finger lifts still turns the view.
    if (dragGesture) Orbit(finger.position - lastDragVector);
    lastDragVector = finger.position;
    dragGesture = !HasLifted(finger) && (dragGesture || Viewfinder().Contains(finger.position));
}

void ScreenShotCameraController::UpdatePinch(std::span<const Touch> fingers) {
    if (fingers.size() < 2) {
        pinchGesture = false;
        return;
    }
    const Rect viewfinder = Viewfinder();
    const Vec2 span = fingers[1].position - fingers[0].position;
    const Vec2 center = fingers[0].position + span / 2.0f;
    // The centre is stored on each frame with two fingers, even before the pinch is accepted, so
    // the first pan covers just one frame's movement.
    const Vec2 shift = (center - std::exchange(lastPinchCenter, center)) / viewfinder.Size();
    if (!pinchGesture) {
        pinchGesture = viewfinder.Contains(fingers[0].position) &&
                       viewfinder.Contains(fingers[1].position) &&
                       glm::length(span) > MIN_PINCH_SPAN;
        startPinchVector = span;
        startRoll = roll;
        startFOV = cam->fieldOfView;
        return;
    }

    // Cross and dot products give the signed angle from the starting span to the present one:
    // (100, 0) turned to (0, 100) gives 90 degrees, which is taken off startRoll.
    const float cross = span.y * startPinchVector.x - span.x * startPinchVector.y;
    const float twist = std::atan2(cross, glm::dot(span, startPinchVector)) * RAD_TO_DEG;
    roll = DeltaAngle(0, startRoll - twist);
    xForm->SetRotation(FromEuler({pitch, yaw, roll}));

    // Spreading the fingers narrows the view: starting at 60 degrees, a span that grows from 100
    // to 150 pixels gives 40.
    SetFieldOfView(startFOV * glm::length(startPinchVector) / glm::length(span));
    const float view = cam->fieldOfView;
    camPanEuler = glm::clamp(camPanEuler + view * Vec3(shift.y, -shift.x, 0), -MAX_PAN * view,
                             MAX_PAN * view);
    cam->Object()->SetLocalRotation(FromEuler(camPanEuler));
    pinchGesture = !HasLifted(fingers[0]) && !HasLifted(fingers[1]);
}

void ScreenShotCameraController::SetFieldOfView(float degrees) {
    cam->fieldOfView = std::clamp(degrees, minFOV, maxFOV);
}

void ScreenShotCameraController::KeepClearOfScenery() {
    // The ray runs backwards from the pivot. A hit at 5 metres puts the camera 4 behind it with
    // the default buffer of 1; without a hit it takes the full cameraZOffset.
    const auto hit = Physics::Raycast(xForm->Position(), -xForm->Forward(), cameraZOffset,
                                      collisionMask, Triggers::Ignore);
    const float distance = hit ? hit->distance - cameraZCollisionBuffer : cameraZOffset;
    cam->Object()->SetLocalPosition({0, cameraYCollisionBuffer, -distance});
}

}  // namespace kerfu
