#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace kerfu {

/// Eases the cave's camera rig toward the view that a tab or screen asks for.
class CameraTransitionManager : public Component {
public:
    enum class TransitionType {
        Linear = -1,
        EaseIn,
        EaseOut,
        EaseInOut,
        EaseInElastic,
        EaseOutElastic,
        EaseInOutElastic,
    };

    static void Declare(Fields<CameraTransitionManager>& type);

    void OrientCameraTo(const Quat& rotation, TransitionType type = TransitionType::Linear);
    void OrientCameraTo(const Vec3& point, const Quat& rotation,
                        TransitionType type = TransitionType::Linear);
    void OrientCameraTo(const SceneObject& targetOrientation,
                        TransitionType type = TransitionType::Linear);
    /// Turns without moving.
    void LookAt(const Vec3& point);

    static inline Handle<CameraTransitionManager> instance;
    /// 0 at the start of a transition, and 1 or more at rest.
    static inline float progression = 0;

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override { progression = 0; }
    void OnDisable() override { progression = 0; }
    void OnUpdate() override;
    float CurveProgression() const;

    Handle<SceneObject> cameraRig;
    Handle<SceneObject> cameraTarget;
    /// Progression a second.
    float transitionSpeed = 1;
    /// For each type from `EaseIn` on.
    std::array<Curve, 6> transtitionCurves;
    TransitionType transition = TransitionType::Linear;
};

}  // namespace kerfu
