/*
 * Sorts what a camera sees into opaque items and see-through ones, then puts each kind in drawing
 * order. Each item takes the queue's distance and shadowed as they stand when it is added, so both
 * are set before a renderer's items go in, and Sort runs after the last of them. Items hold bare
 * pointers to meshes, materials and lists, which must live until the queue is drawn or cleared.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/render/material.h"

namespace kerfu {

void DrawQueue::AddMesh(Mesh& mesh, int subMesh, const Material& material, const Mat4& transform) {
    (material.blend == Material::Blend::Opaque ? solid : seeThrough)
        .push_back({.mesh = &mesh,
                    .subMesh = subMesh,
                    .material = &material,
                    .transform = transform,
                    .order = material.order,
                    .distance = distance,
                    .shadowed = shadowed,
                    .mirrored = glm::determinant(glm::mat3(transform)) < 0});
}

void DrawQueue::AddList(const DrawList& list, const Mat4& transform, int order) {
    if (list.indices.empty()) return;
    seeThrough.push_back(
        {.list = &list, .transform = transform, .order = order, .distance = distance});
}

void DrawQueue::Clear() {
    solid.clear();
    seeThrough.clear();
}

void DrawQueue::Sort() {
    // Each group of like items goes where its nearest one belongs: near things first spare the
    // pixels behind them, and a group stays one instanced draw.
    const auto group = [](const DrawItem& item) {
        return std::tuple(item.material, item.mesh, item.subMesh, item.shadowed, item.mirrored);
    };
    std::ranges::sort(solid, {},
                      [&](const DrawItem& item) { return std::pair(group(item), item.distance); });
    // Each group is now a run with its nearest item first, and that distance is handed down the
    // run: A at 2 and 9 with B at 5 becomes A at 2 and 2, B at 5.
    for (size_t i = 1; i < solid.size(); ++i) {
        if (group(solid[i]) == group(solid[i - 1])) solid[i].distance = solid[i - 1].distance;
    }
    // Must be stable: two groups whose nearest items are equally far would otherwise mix and break
    // up their runs.
    std::ranges::stable_sort(solid, {}, &DrawItem::distance);
    // The distance is negated so that the farthest comes first within an order; equals stay as
    // they were added.
    std::ranges::stable_sort(
        seeThrough, {}, [](const DrawItem& item) { return std::pair(item.order, -item.distance); });
}

}  // namespace kerfu
