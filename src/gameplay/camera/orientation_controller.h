#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kerfu {

/// Gives its camera one placement on a wide screen and another on a tall or square one.
class OrientationController : public Component {
public:
    static constexpr int PORTRAIT = 1;
    static constexpr int LANDSCAPE = 3;

    static void Declare(Fields<OrientationController>& type);

    void OnCreate() override;
    void OnLateUpdate() override { CheckOrientation(forceUpdate); }

    /// Places the camera anew when the screen has changed size or when forced to.
    void CheckOrientation(bool forceCheck);

    /// Re-reads the screen every frame.
    bool forceUpdate = false;
    /// Whether the placements' sizes count.
    bool isOrthographic = false;
    float portraitFOV = 60;
    float landscapeFOV = 60;
    float portraitNearClip = 0.3f;
    float landscapeNearClip = 0.3f;
    float portraitOrthoSize = 25;
    float landscapeOrthoSize = 25;
    /// Whether the placements' near planes count.
    bool useClipValues = false;
    Handle<SceneObject> portraitXForm;
    Handle<SceneObject> landscapeXForm;

private:
    Vec2 screenResolution;
    int orientation = PORTRAIT;
    // Neither placement's code, so that the first check always places the camera.
    int lastOrientation = 5;
};

}  // namespace kerfu
