/*
 * Rebuilds the LOD group's three levels at start: each mesh below the object is given a level, and
 * the largest one sets the switching thresholds.
 */
#include "world/components/lod_filter.h"

#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(LodFilter);

void LodFilter::Declare(Fields<LodFilter>& type) {
    type.Field("rangeBias", &LodFilter::rangeBias);
}

int LodFilter::GetLodIndex(std::string_view name) {
    // The suffix needs something before it: "Rock_LOD1" gives 1, but a bare "_LOD1" gives 0.
    if (name.size() <= std::string_view("_LOD1").size()) return 0;
    return name.ends_with("_LOD1") ? 1 : name.ends_with("_LOD2") ? 2 : 0;
}

// Reads the group's existing levels, so it has to run before OnStart replaces them. A renderer
// listed in neither level 1 nor level 2 falls to 0.
int LodFilter::LevelOf(const MeshRenderer& renderer, const LodGroup* group) const {
    if (!group || renderer.Object() != Object()) return GetLodIndex(renderer.Object()->Name());
    const auto& levels = group->Levels();
    for (int level = 1; level < std::min<int>(3, std::ssize(levels)); ++level) {
        const auto& listed = levels[level].renderers;
        if (std::ranges::any_of(listed, [&](const Renderer* each) { return each == &renderer; }))
            return level;
    }
    return 0;
}

void LodFilter::OnStart() {
    auto* group = Object()->Get<LodGroup>();
    std::vector<LodGroup::Level> levels(3);
    float diagonal = 0;
    for (MeshRenderer* renderer : Object()->GetAllInChildren<MeshRenderer>()) {
        diagonal = std::max(diagonal, glm::length(renderer->WorldBounds().Size()));
        levels[LevelOf(*renderer, group)].renderers.emplace_back(renderer);
    }
    // With no mesh for a coarser level the group keeps its present setup.
    if (!group || (levels[1].renderers.empty() && levels[2].renderers.empty())) return;
    // A diagonal of 10 gives 0.11, and 0.022 for the next level. The cap of 1 applies before
    // rangeBias, so a bias above 1 can exceed it.
    levels[0].screenHeight = std::min((diagonal * 0.1f + 10) * 0.01f, 1.0f) * rangeBias;
    levels[1].screenHeight = levels[0].screenHeight * 0.2f;
    group->SetLevels(std::move(levels));
}

}  // namespace kerfu
