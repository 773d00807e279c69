/*
 * Shows a mesh as its rest shape plus a weighted share of the way to each goal shape. The first
 * valid SetWeight gives the renderer a copy to bend and keeps the original as `rest`.
 */
#include "engine/render/blend_shape_mesh.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

constexpr float FULL_WEIGHT = 100;

}  // namespace

KERFU_COMPONENT(BlendShapeMesh);

void BlendShapeMesh::Declare(Fields<BlendShapeMesh>& type) {
    type.Field("shapes", &BlendShapeMesh::shapes);
}

void BlendShapeMesh::SetWeight(int index, float weight) {
    std::shared_ptr<Mesh>& shown = Object()->Require<MeshRenderer>()->mesh;
    if (!shown || index < 0 || index >= std::ssize(shapes)) return;
    // Bending a copy leaves the original mesh unchanged for whatever else shares it.
    if (!rest) {
        shown->Restore();
        rest = std::exchange(shown, std::make_shared<Mesh>(*shown));
    }
    weights.resize(shapes.size());
    // Weight 25 is stored as 0.25; nothing clamps it.
    weights[index] = weight / FULL_WEIGHT;

    // Starting from rest each time keeps repeated calls from adding up.
    shown->positions = rest->positions;
    for (size_t shape = 0; shape < shapes.size(); ++shape) {
        shapes[shape]->Restore();
        const std::vector<Vec3>& goal = shapes[shape]->positions;
        for (size_t i = 0; i < std::min(goal.size(), rest->positions.size()); ++i) {
            shown->positions[i] += (goal[i] - rest->positions[i]) * weights[shape];
        }
    }
    shown->RecalculateNormals();
    shown->Changed();
}

}  // namespace kerfu
