#pragma once

#include "engine/scene/component.h"
#include "screens/frontend/preview/pointers.h"

namespace kerfu {

/// A turntable: it turns by itself, and a drag or the right stick spins it.
class HorizontalPivot : public Component {
public:
    static void Declare(Fields<HorizontalPivot>& type);

    /// Switched off, it turns back to the front.
    void SetTurning(bool on) {
        active = on;
        resetting = !on;
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Turn(float degrees);

    /// Degrees a frame, for each unit of drag speed and when left alone.
    float rotationSpeed = -4;
    float autoRotateSpeed = 0;
    /// Degrees a second.
    float resetSpeed = 360;
    bool useLerping = true;
    float lerpSpeed = 4;
    float initAngle = 0;
    Handle<UIRect> dragRect;

    bool active = false;
    bool resetting = false;
    DragSpeed drag;
};

/// Tilts its object with a drag or the right stick.
class VerticalPivot : public Component {
public:
    static void Declare(Fields<VerticalPivot>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void TiltBy(float amount);

    float initAngle = 0;
    bool useLerping = true;
    float rotationSpeed = 4;
    float lerpSpeed = 4;
    float minimumTilt = -30;
    float maximumTilt = 30;
    /// The scene's "DragRect" when none is set.
    Handle<UIRect> dragRect;

    float rotationY = 0;
    DragSpeed drag;
};

/// Rolls its object as two fingers twist.
class TwistRotate : public Component {
public:
    static void Declare(Fields<TwistRotate>& type);

private:
    void OnUpdate() override;

    /// Degrees for each radian of the twist.
    float rotationScale = 1;
};

}  // namespace kerfu
