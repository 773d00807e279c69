/*
 * Submits one draw for each sub-mesh that has a material, and keeps the world bounds between calls
 * until the object, its transform version or the mesh's own bounds differ.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(MeshRenderer);

MeshRenderer::MeshRenderer() {
    // One material is shared by all renderers that are given no other, so a change made to it in
    // place shows on each of them.
    static const auto LIT = std::make_shared<Material>("Lit");
    materials = {LIT};
}

void MeshRenderer::Declare(Fields<MeshRenderer>& type) {
    type.Extends<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    Registered<MeshRenderer>::Join();
}

void MeshRenderer::OnDisable() {
    Renderer::OnDisable();
    Registered<MeshRenderer>::Leave();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    // Asked for by every camera, the shadow map and the sight line, for every renderer in every
    // frame, while most of them stand still.
    const SceneObject* object = Object();
    const Bounds& local = mesh->bounds;
    // The local box is compared by value, so a swapped or edited mesh with other bounds is noticed
    // without telling this class.
    if (placed.object != object || placed.transformVersion != object->TransformVersion() ||
        placed.local.min != local.min || placed.local.max != local.max) {
        placed = {object, object->TransformVersion(), local,
                  local.Transformed(object->WorldMatrix())};
    }
    return placed.world;
}

void MeshRenderer::Submit(DrawQueue& queue, const Camera&) {
    for (size_t i = 0; i < mesh->subMeshes.size(); ++i) {
        if (const auto& material = SharedMaterial(i)) {
            queue.AddMesh(*mesh, static_cast<int>(i), *material, Object()->WorldMatrix());
        }
    }
}

}  // namespace kerfu
