#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Mesh;

/// Makes its mesh swim: a wave runs along z, and bends it sideways.
class FishAnimation : public Component {
public:
    static void Declare(Fields<FishAnimation>& type);

    void OnStart() override;
    void OnUpdate() override;

    float scale = 0.1f;
    float speed = 1;
    float noiseStrength = 1;
    float noiseWalk = 1;

private:
    /// Its own copy: other fish share the original.
    std::shared_ptr<Mesh> mesh;
    std::vector<Vec3> baseHeight;
};

}  // namespace kerfu
