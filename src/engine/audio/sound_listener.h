#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// The ears that positional sounds are heard with, usually on the camera.
class SoundListener : public Component {
public:
    /// The object of the listener enabled last; without one, sounds are heard from the origin.
    static const SceneObject* Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kerfu
