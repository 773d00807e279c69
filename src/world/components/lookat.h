#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Keeps its object turned towards a target, rigidly or easing after it.
class Lookat : public Component {
public:
    static void Declare(Fields<Lookat>& type);

    /// The object's rotation, eased by one frame towards the target.
    Quat GetLookAt() const;

    void OnEnable() override;
    void OnLateUpdate() override;

    Handle<SceneObject> target;
    float trackingRate = 15;
    bool useOffset = false;
    bool lockView = true;
    Vec3 offset;

private:
    void FaceTarget();
};

}  // namespace kerfu
