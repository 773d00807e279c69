#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class ParticleSystem;

/// Wraps a world-space system's particles around its emission box, so that a small cloud of snow or
/// ash fills the air wherever the object goes.
class BoundedParticleSystem : public Component {
public:
    static void Declare(Fields<BoundedParticleSystem>& type);

    void OnCreate() override;
    void OnLateUpdate() override;

    /// That of its own object by default.
    Handle<ParticleSystem> pSystem;
};

}  // namespace kerfu
