#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kerfu {

/// Gives its camera one placement on a wide screen and another on a tall or square one.
class OrientationController : public Component {
public:
    struct Placement {
        static void Declare(Fields<Placement>& type);

        Handle<SceneObject> pose;
        float fieldOfView = 60;
        float nearClip = 0.3f;
        float orthoSize = 25;
    };

    static void Declare(Fields<OrientationController>& type);

    void OnCreate() override { CheckOrientation(); }
    void OnLateUpdate() override { CheckOrientation(); }

    void CheckOrientation();

    Placement portrait;
    Placement landscape;
    /// Whether the placements' sizes and near planes count.
    bool isOrthographic = false;
    bool useClipValues = false;

private:
    std::optional<bool> wasLandscape;
};

}  // namespace kerfu
