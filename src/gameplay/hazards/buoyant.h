#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Body;
class Flammable;
class ParticleSystem;
class WaterVolume;
class WhirlPoolZone;

/// Makes a body float, drift with the current, and go down whirlpools.
class Buoyant : public Component {
public:
    static void Declare(Fields<Buoyant>& type);

    void OnCreate() override;
    void OnFixedUpdate() override;

    void EnterWater(WaterVolume& water);
    /// Ignored unless that is the water it entered last.
    void ExitWater(const WaterVolume& water);

    /// Whether it splashes visibly, and audibly.
    bool doPFX = true;
    bool doSFX = true;
    float waterDrag = 1;
    /// Newtons of lift.
    float force = 10;
    Handle<ParticleSystem> bubbles;

    /// Turns it over one way and then the other while it floats.
    bool roll = false;
    float rollTorque = 0;
    float minRollTime = 1;
    float maxRollTime = 2;

    bool inWater = false;
    /// The whirlpool that has it in its grip, if any.
    Handle<WhirlPoolZone> myWhirlPool;

private:
    void Splash() const;
    void AddWaterForces();
    void Roll();
    void AddWhirlPoolForces();

    Handle<Body> rBody;
    Handle<Flammable> flammable;
    Handle<WaterVolume> myWater;
    float startDrag = 0;
    float nextRoll = 0;
};

}  // namespace kerfu
