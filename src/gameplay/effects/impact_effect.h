#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"
#include "gameplay/effects/fx_type.h"

namespace kerfu {

class RandomLimbTorque;

/// Raises dust where a limb hits the ground or a breakable prop, and notes it in the replay.
class ImpactEffect : public Component, public ContactListener {
public:
    static void Declare(Fields<ImpactEffect>& type);

    void OnUpdate() override { CheckLimbController(); }
    void OnContact(const Contact& contact) override;

    /// Stops the limb's flailing for `limbInactiveTime`.
    void DisableLimbController();

    FXType fxType = FXType::None;
    /// The speed that an impact must exceed.
    float impactFXMagnitude = 1;
    /// The shortest time between two effects.
    float FXRate = 0.25f;
    bool inheritVelocity = false;
    float inheritVelocityScale = 1;
    /// Turns the effect's down axis, rather than its up axis, to the surface's normal.
    bool inverseNormal = false;
    Handle<RandomLimbTorque> RLTController;
    float limbInactiveTime = 0.5f;

private:
    void CheckLimbController();

    float nextFXEmitTime = 0;
    /// Set while the limb is resting.
    std::optional<float> timeToEnable;
};

}  // namespace kerfu
