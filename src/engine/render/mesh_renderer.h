#pragma once

#include "engine/render/renderer.h"

namespace kerfu {

class Mesh;

/// Draws a mesh at its object's place; lit and in its vertex colours unless given a material.
class MeshRenderer : public Renderer {
public:
    MeshRenderer();
    static void Declare(Fields<MeshRenderer>& type);

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue, const Camera& camera) override;

    std::shared_ptr<Mesh> mesh;
};

}  // namespace kerfu
