#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class ParticleSystem;

/// A part that lava sets alight and water puts out.
class Flammable : public Component {
public:
    static void Declare(Fields<Flammable>& type);

    /// Nothing catches fire while the player is in water.
    void Ignite();
    void Extinguish();

    Handle<ParticleSystem> fire;
    bool onFire = false;
};

}  // namespace kerfu
