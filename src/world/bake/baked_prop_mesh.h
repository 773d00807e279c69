#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class VertexBakeConfig;

/// Swaps a prop's meshes for lit and combined ones, level of detail by level, when it is created.
/// All props of a template share one bake. The light is baked in the prop's own space, so a prop
/// that the rules turn takes its lit side along.
class BakedPropMesh : public Component {
public:
    static void Declare(Fields<BakedPropMesh>& type);

    void BakeMesh();
    void GenerateRuleProps();

    void OnCreate() override { BakeMesh(); }

    std::shared_ptr<VertexBakeConfig> bakeConfig;

private:
    bool rulePropsGenerated = false;
    bool meshBaked = false;
};

}  // namespace kerfu
