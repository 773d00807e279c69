#pragma once

#include <array>

#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace kerfu {

/// What physics.json says. Without it every layer meets every other.
class PhysicsSettings {
public:
    static PhysicsSettings Load();

    bool LayersCollide(int a, int b) const { return !ignored[a].Contains(b); }
    void SetLayersCollide(int a, int b, bool collide);

    Vec3 gravity = Vec3(0, -9.81f, 0);

private:
    std::array<LayerMask, Layers::COUNT> ignored;
};

}  // namespace kerfu
