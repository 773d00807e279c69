/*
 * Combines the meshes under an object into one filtered mesh for each bake group, and draws these
 * in place of the sources. The shared bake steps do the sorting and baking; the names in
 * filterFlags choose the state in which the filter rules run. FilterPreview takes no part in this
 * and only declares its fields.
 */
#include "world/bake/bake_vertex_filters.h"

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "world/bake/baking.h"

namespace kerfu {

KERFU_COMPONENT(BakeVertexFilters);
KERFU_COMPONENT(FilterPreview);

void FilterPreview::Declare(Fields<FilterPreview>& type) {
    type.Field("bakeConfig", &FilterPreview::bakeConfig)
        .Field("bakeLight", &FilterPreview::bakeLight)
        .Field("uberMeshs", &FilterPreview::uberMeshs);
}

void BakeVertexFilters::Declare(Fields<BakeVertexFilters>& type) {
    type.Field("bakeConfig", &BakeVertexFilters::bakeConfig)
        .Field("bakeLight", &BakeVertexFilters::bakeLight)
        .Field("filterFlags", &BakeVertexFilters::filterFlags);
}

void BakeVertexFilters::BakeLighting() {
    if (!bakeConfig) return;
    const auto inputs =
        SortIntoGroups(*bakeConfig, *Object(), Object()->GetAllInChildren<MeshRenderer>());
    const VertexFilter::Treatment filtered{.flags = VertexFilter::GetFlags(filterFlags)};
    // SortIntoGroups returns a list for every group, in the configuration's order, so one index
    // serves both.
    for (size_t g = 0; g < inputs.size(); ++g) {
        const BakeGroup& group = bakeConfig->bakeGroups[g];
        const std::string& materialName = group.target.material->name;
        const auto info =
            Bake(inputs[g], group, filtered, {}, BaseName(*Object()) + "_" + materialName);
        // An empty group, or one that could not be baked, is left before its renderers are hidden,
        // so they stay visible.
        if (!info) continue;
        // The sources are only switched off, not destroyed.
        for (const BakeInput& input : inputs[g]) input.renderer->SetEnabled(false);
        SetupBakedMeshRenderer(*Object(), info->ToMesh(true), group.target.material,
                               "Bake_" + materialName);
    }
}

}  // namespace kerfu
