#pragma once

#include "engine/scene/component.h"

namespace kerfu {

class Mesh;

/// Bends the mesh of the `MeshRenderer` on its object towards other meshes with the same vertices.
class BlendShapeMesh : public Component {
public:
    static void Declare(Fields<BlendShapeMesh>& type);

    /// From 0 to 100. An index without a shape is ignored.
    void SetWeight(int index, float weight);

    std::vector<std::shared_ptr<Mesh>> shapes;

private:
    std::shared_ptr<Mesh> rest;
    std::vector<float> weights;
};

}  // namespace kerfu
