#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Spins its object about its own axes.
class Rotator : public Component {
public:
    static void Declare(Fields<Rotator>& type);

    void OnUpdate() override;

    /// Degrees per second.
    float xRotationSpeed = 0;
    float yRotationSpeed = 0;
    float zRotationSpeed = 0;
    bool useUnscaledTime = false;
};

}  // namespace kerfu
