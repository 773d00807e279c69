#pragma once

#include "engine/scene/component.h"

namespace kerfu {

/// Lets its object outlive every change of scene.
class DontUnload : public Component {
    void OnStart() override;
};

}  // namespace kerfu
