/*
 * Replaces the renderers of a prop by baked ones, taking the meshes from the configuration's cache
 * or baking them on a miss. BakeMesh first lets the rule props appear, then sorts the renderers of
 * each level into slots, gets a mesh for each slot and swaps the two. The slot number ties these
 * steps together: it is the level times the number of groups, plus the group, so slots and meshes
 * must keep the same order.
 */
#include "world/bake/baked_prop_mesh.h"

#include <fmt/format.h>

#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "world/bake/baking.h"
#include "world/props/rule_prop.h"
#include "world/theme/theme_info.h"

namespace kerfu {
namespace {

using Meshes = VertexBakeConfig::Meshes;
/// One list for each level and bake group, level by level.
using Slots = std::vector<std::vector<BakeInput>>;

std::vector<Light*> SunsByBrightness() {
    std::vector<Light*> suns = Light::All();
    std::erase_if(suns, [](const Light* light) {
        // Only directional lights that reach layer 0 count as suns.
        return light->kind != Light::Kind::Directional || !light->layers.Contains(0);
    });
    // Brightness is the sum of the three channels in linear space, after intensity. The brightest
    // come first because LightBakeParams uses only the first two, and the stable sort keeps equal
    // lights in the order they were listed.
    std::ranges::stable_sort(suns, std::greater(), [](const Light* light) {
        const Color color = light->color * light->intensity;
        return GammaToLinear(color.r) + GammaToLinear(color.g) + GammaToLinear(color.b);
    });
    return suns;
}

void AdjustLight(const ThemeInfo& theme, LightBakeParams& light) {
    // A theme with its own lighting had its light set before this call, so only the others take
    // the scene's suns.
    if (!theme.overrideLighting) {
        light.Set(SunsByBrightness());
    } else if (&theme == &ThemeInfo::Current()) {
        // These replace the scene's ambient, which was filled in earlier; an alternate theme with
        // its own lighting keeps the scene's.
        light.ambientTop = theme.ambientSkyColor;
        light.ambientMid = theme.ambientEquatorColor;
        light.ambientBot = theme.ambientGroundColor;
    }
}

std::vector<LodGroup::Level> LevelsOf(SceneObject& prop) {
    // Without a LodGroup the whole prop counts as a single level.
    if (const auto* group = prop.Get<LodGroup>()) return group->Levels();
    const auto renderers = prop.GetAllInChildren<MeshRenderer>();
    return {{.renderers = {renderers.begin(), renderers.end()}}};
}

Slots SortIntoSlots(const VertexBakeConfig& config, const SceneObject& prop,
                    const std::vector<LodGroup::Level>& levels) {
    Slots slots;
    for (const LodGroup::Level& level : levels) {
        std::vector<MeshRenderer*> renderers;
        // Renderers of another kind become null here, and SortIntoGroups skips those.
        for (Renderer* each : level.renderers)
            renderers.push_back(dynamic_cast<MeshRenderer*>(each));
        // Every level adds one list for each group, empty ones included; the slot arithmetic
        // depends on it.
        std::ranges::move(SortIntoGroups(config, prop, renderers), std::back_inserter(slots));
    }
    return slots;
}

Meshes FetchOrBake(VertexBakeConfig& config, const std::string& bakeName, const Slots& slots) {
    const Meshes* cached = config.TryGetMeshes(ThemeInfo::Current().name, bakeName);
    // A cached empty list is a hit as well: BakeMesh then swaps nothing and the sources stay. A
    // list that has some meshes, but fewer than there are slots, is baked anew.
    if (cached && (cached->empty() || cached->size() >= slots.size())) return *cached;
    const ThemeTreatments treatments(AdjustLight);
    VertexBakeConfig::Records records;
    Meshes meshes;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const BakeGroup& group = config.bakeGroups[slot % config.bakeGroups.size()];
        const auto& record = records.emplace_back(
            Bake(slots[slot], group, treatments.first, treatments.second,
                 fmt::format("{}_{}_LOD{}", bakeName, group.target.material->name,
                             slot / config.bakeGroups.size())));
        // A slot without a result still adds a null, so the meshes after it keep their index.
        meshes.push_back(record ? record->ToMesh(true) : nullptr);
    }
    config.AddMeshes(bakeName, records, meshes);
    return meshes;
}

/// An object that only held the renderer goes with it, and so does each parent left with nothing.
void RemoveSource(MeshRenderer& renderer) {
    SceneObject* object = renderer.Object();
    // The object is still needed for its children or other components, so only the renderer goes.
    if (object->ChildCount() > 0 || object->Components().size() > 1) {
        renderer.SetEnabled(false);
        renderer.Destroy();
        return;
    }
    // The parent is read before Discard cuts the object loose. As that happens at once, the
    // parent's child count is already up to date when the loop tests it. An empty holder under the
    // prop goes too, but the prop stays, since it has this component.
    do {
        Discard(*std::exchange(object, object->Parent()));
    } while (object && object->ChildCount() == 0 && object->Components().empty());
}

}  // namespace

KERFU_COMPONENT(BakedPropMesh);

void BakedPropMesh::Declare(Fields<BakedPropMesh>& type) {
    type.Field("bakeConfig", &BakedPropMesh::bakeConfig);
}

void BakedPropMesh::GenerateRuleProps() {
    if (!std::exchange(rulePropsGenerated, true)) RuleProp::GenerateAll(*Object());
}

void BakedPropMesh::BakeMesh() {
    // The configuration is tested first, so a call without one does not use up the single bake.
    if (!bakeConfig || std::exchange(meshBaked, true)) return;
    // The rule props have to be placed before the renderers are collected, or their meshes would
    // be missing from the bake.
    GenerateRuleProps();
    RuleProp::MarkAllBaked(*Object());
    std::vector<LodGroup::Level> levels = LevelsOf(*Object());
    const Slots slots = SortIntoSlots(*bakeConfig, *Object(), levels);
    const Meshes meshes = FetchOrBake(*bakeConfig, BaseName(*Object()), slots);

    // Once every level is baked, no copy of this template draws its sources: their streams wait
    // in the model for the next bake that misses the cache.
    const bool allBaked =
        meshes.size() >= slots.size() && std::ranges::find(meshes, nullptr) == meshes.end();
    const size_t groupCount = bakeConfig->bakeGroups.size();
    // The two sizes can differ, as a cached list may be empty or longer than the slots.
    for (size_t slot = 0; slot < std::min(slots.size(), meshes.size()); ++slot) {
        if (!meshes[slot]) continue;  // Sources that were too large to bake stay drawn.
        // With 3 groups, slot 7 belongs to level 2 and group 1.
        auto& renderers = levels[slot / groupCount].renderers;
        for (const BakeInput& input : slots[slot]) {
            // The pointer leaves the level before its renderer is destroyed, so the LodGroup is
            // not handed a dead one.
            std::erase_if(renderers, [&](Renderer* each) { return each == input.renderer; });
            if (allBaked) input.renderer->mesh->EvictUndrawn();
            RemoveSource(*input.renderer);
        }
        const auto& material = bakeConfig->bakeGroups[slot % groupCount].target.material;
        renderers.emplace_back(AttachBakedMeshRenderer(*Object(), meshes[slot], material));
    }
    // The levels were edited as a copy and take effect only here. Without a LodGroup the list was
    // just for this work and is dropped.
    if (auto* group = Object()->Get<LodGroup>()) group->SetLevels(std::move(levels));
}

}  // namespace kerfu
