// The half of WorldSection that bakes its light.

#include <fmt/format.h>

#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "world/bake/baking.h"
#include "world/props/rule_prop.h"
#include "world/theme/theme_info.h"
#include "world/world_builder.h"
#include "world/world_section.h"

namespace kerfu {
namespace {

using Meshes = VertexBakeConfig::Meshes;
using Chunks = std::vector<std::span<const BakeInput>>;

/// Of a sun that only the builder's light gives a direction.
constexpr Color PLAIN_SUNLIGHT{1.03f, 1.03f, 1.03f, 1.03f};

// Matches by prefix, so "Meshes_2" counts too. Reskin uses this test alone and so passes over the
// animated children, which IsBaked adds.
bool HoldsStillMeshes(const SceneObject& child) {
    const std::string& name = child.Name();
    return name.starts_with("Meshes") || name.starts_with("Bumps") || name.starts_with("Road");
}

/// A child of the section whose meshes are baked: the still ones and the animated ones.
bool IsBaked(const SceneObject& child) {
    return HoldsStillMeshes(child) || child.Name().starts_with("Animated");
}

using Groups = std::vector<std::vector<BakeInput>>;

/// Gathers what a section bakes, in the order of its objects, parents first. A baked rule prop
/// that has placed no copy is read from its template's renderer, where the copy would be.
class InputCollector {
public:
    // Makes one list for each bake group, so that the group index from GetBakeSource can be used
    // on `groups` directly, and an empty group keeps its place.
    InputCollector(const VertexBakeConfig& config, const SceneObject& space, Search search)
        : groups(config.bakeGroups.size()),
          config(config),
          search(search),
          toSpace(glm::inverse(space.WorldMatrix())) {}

    void Walk(const SceneObject& object) {
        for (MeshRenderer* renderer : object.GetAll<MeshRenderer>())
            Add(renderer, object.WorldMatrix(), nullptr);
        for (const SceneObject* child : object.Children()) {
            if (Searched(*child)) Walk(*child);
        }
        // A copy would be its last child.
        auto* ruleProp = object.Get<RuleProp>();
        if (!ruleProp) return;
        if (const SceneObject* original = ruleProp->readFromTemplate) {
            // Placed with its template's scale at the rule prop's place.
            const Mat4 copy = object.WorldMatrix() * glm::scale(Mat4(1), original->LocalScale());
            Add(original->Get<MeshRenderer>(), copy, ruleProp);
        }
    }

    Groups groups;

private:
    // Tested for the children that Walk descends to; the section's own children are walked by
    // CollectInputs whether active or not.
    bool Searched(const SceneObject& child) const {
        return child.IsActiveSelf() || search == Search::IncludeInactive;
    }

    // Drops renderers that have no mesh or whose material is no group's source; those stay drawn
    // as they are. The matrix kept is relative to the section, so a bake doesn't depend on where
    // the section stands.
    void Add(MeshRenderer* renderer, const Mat4& world, RuleProp* standInFor) {
        if (!renderer->mesh) return;
        if (const auto index = config.GetBakeSource(renderer->SharedMaterial().get())) {
            groups[index->group].push_back(
                {renderer, {renderer->mesh.get(), toSpace * world, index->source}, standInFor});
        }
    }

    const VertexBakeConfig& config;
    Search search;
    Mat4 toSpace;
};

Groups CollectInputs(const VertexBakeConfig& config, const SceneObject& section, Search search) {
    InputCollector collector(config, section, search);
    for (SceneObject* child : section.Children()) {
        if (!IsBaked(*child)) continue;
        RuleProp::MarkAllBaked(*child);
        collector.Walk(*child);
    }
    // Needs the explicit move: a member of a local object would otherwise be copied.
    return std::move(collector.groups);
}

// The centre's z plus the half-length along z: centre 10 and extent 2, unrotated, give 12. The
// absolute value keeps the half-length positive where a matrix mirrors z.
float FarEnd(const BakeInput& input) {
    const Bounds& bounds = input.instance.mesh->bounds;
    return std::abs((Mat3(input.instance.matrix) * bounds.Extents()).z) +
           MultiplyPoint(input.instance.matrix, bounds.Center()).z;
}

/// Sorts the inputs along the track and deals them out evenly, to as many chunks as they are long.
Chunks SplitIntoChunks(std::vector<BakeInput>& inputs) {
    // front() and back() below need at least one input. A group without any gets no chunks.
    if (inputs.empty()) return {};
    std::ranges::stable_sort(inputs, {}, FarEnd);
    const float span = FarEnd(inputs.back()) - FarEnd(inputs.front());
    // Inputs that share one far end have a span of 0, which still needs one chunk. A span of two
    // and a half split distances gives three.
    Chunks chunks(std::max(1, CeilToInt(span / WorldSection::zSplitDistance)));
    // Rounded up, so that no input is left over: 10 inputs in 4 chunks are dealt 3, 3, 3, 1. The
    // last chunks may be short or empty, as with 5 in 4: 2, 2, 1, 0. The chunks are views, so
    // `inputs` must outlive them and keep its order.
    const size_t each = (inputs.size() + chunks.size() - 1) / chunks.size();
    std::span<const BakeInput> left = inputs;
    for (auto& chunk : chunks) {
        chunk = left.first(std::min(each, left.size()));
        left = left.subspan(chunk.size());
    }
    return chunks;
}

std::string BakeName(const SceneObject& section, const BakeGroup& group) {
    return BaseName(section) + "." + group.target.material->name;
}

std::string ChildName(int number) {
    return fmt::format("Bake_{}", number);
}

/// Meshes that are there already are refilled in place, so that all who draw them see the change.
VertexBakeConfig::Records BakeChunks(const Chunks& chunks, const BakeGroup& group,
                                     const std::string& bakeName, Meshes& meshes) {
    const ThemeTreatments treatments([](const ThemeInfo& theme, LightBakeParams& light) {
        if (theme.overrideLighting) return;
        // Negated because the parameters hold directions towards a light, while the light's
        // forward points away from it.
        light.Set(-WorldBuilder::instance->bakeLight->Object()->Forward(), PLAIN_SUNLIGHT);
    });
    // Grows but never shrinks: slots beyond the chunks keep the meshes they had.
    meshes.resize(std::max(meshes.size(), chunks.size()));
    VertexBakeConfig::Records records;
    for (size_t i = 0; i < chunks.size(); ++i) {
        const auto& record =
            records.emplace_back(Bake(chunks[i], group, treatments.first, treatments.second,
                                      fmt::format("{}_{}", bakeName, i)));
        // A chunk that gave no record leaves its slot as it was, which is null on a first bake;
        // HideBakedSources reads that as not baked.
        if (!record) continue;
        if (!meshes[i]) meshes[i] = std::make_shared<Mesh>();
        record->Apply(*meshes[i], true);
    }
    return records;
}

/// Sources whose chunk was too large to bake stay drawn; a rule prop read from its template places
/// its copy then.
void HideBakedSources(const Chunks& chunks, const Meshes& meshes) {
    for (size_t i = 0; i < chunks.size(); ++i) {
        const bool baked = i < meshes.size() && meshes[i];
        for (const BakeInput& input : chunks[i]) {
            if (!baked) {
                if (input.standInFor) input.standInFor->Place();
                continue;
            }
            if (!input.standInFor) input.renderer->SetEnabled(false);
            input.renderer->mesh->Evict();
        }
    }
}

// Numbers run on across the groups, null slots included: groups of 2 and 3 slots give Bake_0 to
// Bake_4. DestroyBakedChildren stops at the first number it can't find, so a gap would leave
// children behind.
void CreateBakedChildren(SceneObject& section, const VertexBakeConfig& config,
                         const std::vector<Meshes>& meshesByGroup) {
    int number = 0;
    for (size_t g = 0; g < meshesByGroup.size(); ++g) {
        const BakeTarget& target = config.bakeGroups[g].target;
        for (const std::shared_ptr<Mesh>& mesh : meshesByGroup[g]) {
            SetupBakedMeshRenderer(section, mesh, target.material, ChildName(number++))
                ->castShadows = target.shadows;
        }
    }
}

void DestroyBakedChildren(SceneObject& section) {
    for (int number = 0; SceneObject* child = section.Find(ChildName(number)); ++number) {
        Discard(*child);
    }
}

}  // namespace

void WorldSection::BakeLighting(bool forceRebake) {
    const WorldBuilder* builder = WorldBuilder::instance;
    if (!builder || !builder->bakeConfig || (lightingBaked && !forceRebake)) return;
    // Set only past the checks above, so a call made before there is a builder or config doesn't
    // use up the section's one unforced bake.
    lightingBaked = true;
    GenerateRuleProps();
    VertexBakeConfig& config = *builder->bakeConfig;
    auto inputs = CollectInputs(config, *Object(),
                                forceRebake ? Search::IncludeInactive : Search::ActiveOnly);
    std::vector<Meshes> meshesByGroup(inputs.size());
    for (size_t g = 0; g < inputs.size(); ++g) {
        const std::string bakeName = BakeName(*Object(), config.bakeGroups[g]);
        const Chunks chunks = SplitIntoChunks(inputs[g]);
        // Also makes the theme current, which AddMeshes relies on to store the bake under the
        // right one.
        const Meshes* cached = config.TryGetMeshes(ThemeInfo::Current().name, bakeName);
        // A cached bake with too few slots is a miss, as 3 are for 4 chunks; spare slots are fine.
        // An empty one counts as a hit. Remember replaces stored meshes by the same rule.
        const bool miss = !cached || (!cached->empty() && cached->size() < chunks.size());
        Meshes& meshes = meshesByGroup[g];
        // Copies the pointers, not the meshes, so a forced rebake refills the very meshes that the
        // cache and other renderers hold.
        if (cached) meshes = *cached;
        if (miss || forceRebake) {
            const auto records = BakeChunks(chunks, config.bakeGroups[g], bakeName, meshes);
            // A forced rebake of a cached bake changes the meshes in memory only; the entry in the
            // file stays.
            if (miss) config.AddMeshes(bakeName, records, meshes);
        }
        // Comes after the bake, which reads the source meshes that this evicts.
        HideBakedSources(chunks, meshes);
    }
    // Children from an earlier bake are kept, and show a rebake through the meshes they share.
    if (!Object()->Find(ChildName(0))) CreateBakedChildren(*Object(), config, meshesByGroup);
}

bool WorldSection::TryRegenerate() {
    if (!WorldBuilder::instance || !WorldBuilder::instance->bakeConfig) return false;
    VertexBakeConfig& config = *WorldBuilder::instance->bakeConfig;
    std::vector<Meshes> meshesByGroup;
    for (const BakeGroup& group : config.bakeGroups) {
        const Meshes* cached =
            config.TryGetMeshes(ThemeInfo::Current().name, BakeName(*Object(), group));
        // Every group is looked up before anything is torn down, so a failure leaves the section's
        // objects as they were.
        if (!cached) return false;
        meshesByGroup.push_back(*cached);
    }
    ThemeTearDown();
    RuleProp::GenerateAll(*Object());
    auto inputs = CollectInputs(config, *Object(), Search::IncludeInactive);
    for (size_t g = 0; g < inputs.size(); ++g) {
        // Nothing is baked here, but the inputs are split just as BakeLighting does it, because
        // slot i holds the mesh of chunk i.
        HideBakedSources(SplitIntoChunks(inputs[g]), meshesByGroup[g]);
    }
    CreateBakedChildren(*Object(), config, meshesByGroup);
    return true;
}

void WorldSection::ThemeTearDown() {
    const auto ruleProps = Object()->GetAllInChildren<RuleProp>(Search::IncludeInactive);
    for (RuleProp* ruleProp : ruleProps) ruleProp->TearDown();
    DestroyBakedChildren(*Object());
}

void WorldSection::MarkBakedRuleProps() {
    for (SceneObject* child : Object()->Children()) {
        if (IsBaked(*child)) RuleProp::MarkAllBaked(*child);
    }
}

// Rebakes the still meshes for the current theme's filter flags, and does nothing when it has
// none.
void WorldSection::Reskin() {
    const int32_t flags = VertexFilter::GetFlags(ThemeInfo::Current().stateFlags);
    if (flags == 0) return;
    for (SceneObject* child : Object()->Children()) {
        if (!HoldsStillMeshes(*child)) continue;
        for (auto* renderer : child->GetAllInChildren<MeshRenderer>()) {
            VertexFilter::RebakeMesh(*renderer, flags);
        }
    }
}

}  // namespace kerfu
