#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Body;
class Driver;

/// Makes a limb flail while the doll tumbles.
class RandomLimbTorque : public Component {
public:
    static void Declare(Fields<RandomLimbTorque>& type);

    void OnCreate() override;
    void OnFixedUpdate() override;

    /// The range of the torque about the limb's own axes.
    Vec3 minSize = Vec3(10);
    Vec3 maxSize = Vec3(10);
    /// Seconds until the next torque is drawn.
    float minDuration = 0.25f;
    float maxDuration = 1;

private:
    void DrawTorque();

    Handle<Body> rBody;
    Handle<Driver> myDriver;
    Vec3 torque;
    float nextUpdate = 0;
    bool tucking = false;
};

}  // namespace kerfu
