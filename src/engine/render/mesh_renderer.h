#pragma once

#include "engine/render/renderer.h"

namespace kerfu {

class Mesh;

/// Draws a mesh at its object's place; lit and in its vertex colours unless given a material.
/// The enabled ones are also listed on their own, for queries about meshes alone.
class MeshRenderer : public Renderer, public Registered<MeshRenderer> {
public:
    MeshRenderer();
    static void Declare(Fields<MeshRenderer>& type);

    using Registered<MeshRenderer>::All;
    void OnEnable() override;
    void OnDisable() override;

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue, const Camera& camera) override;

    std::shared_ptr<Mesh> mesh;

private:
    /// WorldBounds() as last worked out, and what it was worked out from.
    struct Placed {
        const SceneObject* object = nullptr;
        uint32_t transformVersion = 0;
        Bounds local;
        Bounds world;
    };
    mutable Placed placed;
};

}  // namespace kerfu
