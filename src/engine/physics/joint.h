#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Body;

/// Pins this object's body, at the object's origin, to the nearest body above it, and limits how
/// far it turns from the pose it was created in. The two bodies never collide with each other.
class Joint : public Component {
public:
    static void Declare(Fields<Joint>& type);

    Body* ConnectedBody() const { return connected; }
    /// The rest pose in the connected body's space.
    const Vec3& Anchor() const { return anchor; }
    const Quat& RestRotation() const { return restRotation; }

    /// How far the joint has been pulled apart, in metres.
    float Gap() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Degrees about the object's own axes. Keep y well within 90 either way: there the other two
    /// axes coincide and the limits lose their hold.
    Vec3 minAngles = Vec3(-30);
    Vec3 maxAngles = Vec3(30);

private:
    Handle<Body> connected;
    Vec3 anchor;
    Quat restRotation;
};

}  // namespace kerfu
