#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Body;

/// A fragment that flies off when a glider breaks.
class GliderPart : public Component {
public:
    static void Declare(Fields<GliderPart>& type);

    void OnCreate() override;
    void OnUpdate() override;

    /// Back in its place on the glider.
    void Reset();
    /// Sends it spinning from its place on the glider.
    void Detatch(const Vec3& velocity);

    /// Seconds until a loose fragment vanishes.
    float lifeTime = 10;

private:
    Handle<SceneObject> parent;
    Handle<Body> rBody;
    Vec3 initialLocalPos;
    Quat initialLocalRotation;
    float startTime = 0;
};

}  // namespace kerfu
