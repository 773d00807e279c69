#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class VertexBakeConfig;

/// Combines a scene object's meshes and runs colour filters over them, without light or cache.
class BakeVertexFilters : public Component {
public:
    static void Declare(Fields<BakeVertexFilters>& type);

    void BakeLighting();

    void OnStart() override { BakeLighting(); }

    std::shared_ptr<VertexBakeConfig> bakeConfig;
    /// The states that are on in the filter rules.
    std::vector<std::string> filterFlags;
};

}  // namespace kerfu
