/*
 * Turns preview objects by drag, right stick or a two-finger twist. The horizontal and vertical
 * pivots each keep their own DragSpeed, which they feed once a frame and whose speed they turn
 * into an angle. TwistRotate reads the held pointers directly and keeps no state.
 */
#include "screens/frontend/preview/pivots.h"

#include "engine/base/time.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "ui/input/gamepad.h"

namespace kerfu {
namespace {

constexpr float STICK_DEAD_ZONE = 0.2f;
constexpr float IDLE_SPEED = 0.001f;
constexpr float TILT_SCALE = -0.8f;

float Stick(Gamepad::Axis axis) {
    const float lean = Gamepad::GetAxis(axis);
    return std::abs(lean) > STICK_DEAD_ZONE ? lean : 0;
}

std::optional<float> Decay(bool useLerping, float lerpSpeed) {
    return useLerping ? std::optional(lerpSpeed) : std::nullopt;
}

}  // namespace

KERFU_COMPONENT(HorizontalPivot);
KERFU_COMPONENT(VerticalPivot);
KERFU_COMPONENT(TwistRotate);

void HorizontalPivot::Declare(Fields<HorizontalPivot>& type) {
    type.Field("rotationSpeed", &HorizontalPivot::rotationSpeed)
        .Field("autoRotateSpeed", &HorizontalPivot::autoRotateSpeed)
        .Field("resetSpeed", &HorizontalPivot::resetSpeed)
        .Field("useLerping", &HorizontalPivot::useLerping)
        .Field("lerpSpeed", &HorizontalPivot::lerpSpeed)
        .Field("initAngle", &HorizontalPivot::initAngle)
        .Field("dragRect", &HorizontalPivot::dragRect);
}

void HorizontalPivot::OnCreate() {
    Object()->SetLocalRotation(AngleAxis(initAngle, UP));
}

void HorizontalPivot::OnUpdate() {
    if (active) {
        // Uses the drag speed measured in the frame before, as drag.Update comes after it.
        Turn(rotationSpeed * (drag.speed.x + Stick(Gamepad::Axis::R_JOYSTICK_X)));
        const auto state = drag.Update(*dragRect, Decay(useLerping, lerpSpeed));
        // Turning by itself is limited to the Free state, so a pinch or a press outside the area
        // holds it back.
        if (state == DragSpeed::State::Free && drag.speed.x <= IDLE_SPEED) Turn(autoRotateSpeed);
    } else {
        // Forgets the old spin, which would otherwise carry on when turning is switched on again.
        drag = {};
    }
    if (resetting) {
        // At the default 360 degrees a second, a frame of 1/60 second turns it back by 6 degrees.
        const Quat rotation =
            RotateTowards(Object()->LocalRotation(), Quat(), resetSpeed * Time::Delta());
        Object()->SetLocalRotation(rotation);
        resetting = ToEuler(rotation).y >= 1;
    }
}

void HorizontalPivot::Turn(float degrees) {
    Object()->SetLocalRotation(AngleAxis(degrees, UP) * Object()->LocalRotation());
}

void VerticalPivot::Declare(Fields<VerticalPivot>& type) {
    type.Field("initAngle", &VerticalPivot::initAngle)
        .Field("useLerping", &VerticalPivot::useLerping)
        .Field("rotationSpeed", &VerticalPivot::rotationSpeed)
        .Field("lerpSpeed", &VerticalPivot::lerpSpeed)
        .Field("minimumTilt", &VerticalPivot::minimumTilt)
        .Field("maximumTilt", &VerticalPivot::maximumTilt)
        .Field("dragRect", &VerticalPivot::dragRect);
}

void VerticalPivot::OnCreate() {
    if (SceneObject* area = dragRect ? nullptr : Scenes::Find("DragRect"))
        dragRect = area->Get<UIRect>();
}

void VerticalPivot::OnEnable() {
    Object()->SetLocalRotation(AngleAxis(initAngle, RIGHT));
}

void VerticalPivot::OnUpdate() {
    // Without a drag area only the stick tilts the object.
    if (dragRect) drag.Update(*dragRect, Decay(useLerping, lerpSpeed));
    TiltBy(Stick(Gamepad::Axis::R_JOYSTICK_Y) - drag.speed.y);
}

// rotationY runs opposite to the tilt, so the limits are negated and swapped. With a minimum of
// -10 and a maximum of 30 it stays within -30 to 10, and the angle within initAngle - 10 to
// initAngle + 30. The minimum must not exceed the maximum, as std::clamp requires.
void VerticalPivot::TiltBy(float amount) {
    rotationY =
        std::clamp(rotationY + amount * rotationSpeed * TILT_SCALE, -maximumTilt, -minimumTilt);
    Object()->SetLocalRotation(AngleAxis(initAngle - rotationY, RIGHT));
}

void TwistRotate::Declare(Fields<TwistRotate>& type) {
    type.Field("rotationScale", &TwistRotate::rotationScale);
}

void TwistRotate::OnUpdate() {
    const std::vector<Touch> pointers = HeldPointers();
    if (pointers.size() < 2) return;
    const Vec2 between = pointers[0].position - pointers[1].position;
    // Sets the roll from the line between the first two pointers instead of adding to it. A scale
    // of about 57.3 makes it follow the fingers one for one.
    Object()->SetLocalRotation(
        AngleAxis(std::atan2(between.y, between.x) * rotationScale, FORWARD));
}

}  // namespace kerfu
