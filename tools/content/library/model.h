#pragma once

#include <string>
#include <vector>

#include "library/mesh.h"

namespace kerfu::content {

/// The named meshes of one file. The game finds them as "Models/File#Name", or as "Models/File"
/// when there is only one.
struct Model {
    struct Node {
        std::string name;
        Mesh mesh;
        /// Where the mesh's origin lies in the assembled model. The mesh itself is not moved.
        Vec3 position;
    };

    Model() = default;
    Model(Mesh mesh) { Add("Mesh", std::move(mesh)); }

    Model& Add(std::string name, Mesh mesh, Vec3 position = Vec3(0)) {
        nodes.push_back({std::move(name), std::move(mesh), position});
        return *this;
    }

    Mesh Assembled() const {
        Mesh whole;
        for (const Node& node : nodes) whole += node.mesh.Copy().Move(node.position);
        return whole;
    }

    std::vector<Node> nodes;
};

}  // namespace kerfu::content
