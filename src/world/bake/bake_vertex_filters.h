#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Light;
class Mesh;
class VertexBakeConfig;

/// Combines a scene object's meshes and runs colour filters over them, without light or cache.
class BakeVertexFilters : public Component {
public:
    static void Declare(Fields<BakeVertexFilters>& type);

    void BakeLighting();

    void OnStart() override { BakeLighting(); }

    std::shared_ptr<VertexBakeConfig> bakeConfig;
    /// Scenes name their sun here; the filters themselves take no light.
    Handle<Light> bakeLight;
    /// The states that are on in the filter rules.
    std::vector<std::string> filterFlags;
};

/// Holds what a look at the filters in the editor works on: a configuration, a light and the meshes
/// to show. The game never reads it.
class FilterPreview : public Component {
public:
    static void Declare(Fields<FilterPreview>& type);

    std::shared_ptr<VertexBakeConfig> bakeConfig;
    Handle<Light> bakeLight;
    std::vector<std::shared_ptr<Mesh>> uberMeshs;
};

}  // namespace kerfu
