// The half of WorldBuilder that loads templates and keeps the pools of sections and props.

#include "core/global.h"
#include "core/pool/object_pool.h"
#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "world/bake/vertex_bake_config.h"
#include "world/theme/theme_info.h"
#include "world/theme/theme_info_set.h"
#include "world/world_builder.h"
#include "world/world_section.h"

namespace kerfu {
namespace {

using TemplateList = std::vector<SceneObject*>;

constexpr const char* COMMON_PROPS = "Common/Props";
/// A trim takes 1 to 2 ms at the scene's start; eight sections free some 3 MB between two.
constexpr int SECTIONS_BETWEEN_TRIMS = 8;

// Preloaded for the next pool; templates last as long as the program.
std::optional<TemplateList> heldSections;
std::optional<TemplateList> heldCommonProps;
std::optional<TemplateList> heldGameProps;

std::string GameProps() {
    return Global::ResourceRoot() + "/Props";
}

std::string SectionFolder() {
    return Global::ResourceRoot() + "/Sections";
}

/// Puts a section into the pool, its meshes from the models that nothing has drawn yet packed
/// until their first draw: most pooled sections wait long, and many are never laid in a run.
/// Those drawn already, or shared with what was, are on the device and stay as they are.
void PutToSleep(ObjectPool& pool, SceneObject* section) {
    pool.ReleaseObject(section);
    for (MeshRenderer* renderer :
         section->GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        Mesh* mesh = renderer->mesh.get();
        if (renderer->IsEnabled() && mesh && mesh->FromFile() && !mesh->gpu.data) mesh->Pack();
    }
}

/// Adds the symbol's template unless it is missing or there already, as its reverse may be.
SceneObject* AddSectionTemplate(std::string_view symbol, TemplateList& templates) {
    if (symbol.starts_with('-')) symbol.remove_prefix(1);
    SceneObject* found = Templates::Load(SectionFolder() + "/" + std::string(symbol));
    if (found && std::ranges::count(templates, found) == 0) templates.push_back(found);
    return found;
}

/// The ground's collision meshes are a third of what a section reads from its model, and are
/// needed only for the surface that the solver keeps: taking each into it as its section is read
/// lets it go at once, rather than all of them waiting for the pool to wake its sections.
void PrepareColliders(SceneObject& section) {
    for (const MeshCollider* collider :
         section.GetAllInChildren<MeshCollider>(Search::IncludeInactive))
        collider->PrepareSurface();
}

/// Once the pool holds a copy of each section, their templates are read again only to grow it.
void LetGoOfSectionTemplates() {
    WorldBuilder::sectionsPool->LetGoOfTemplates(
        [](const std::string& name) { return Templates::Require(SectionFolder() + "/" + name); });
}

TemplateList PooledSections() {
    if (!WorldBuilder::sectionsPool) return {};
    const auto children = WorldBuilder::sectionsPool->Object()->Children();
    return {children.begin(), children.end()};
}

}  // namespace

Routine WorldBuilder::PreloadAsync(bool holdReferences) {
    LoadRules();
    const GenerationRules::SymbolSet symbols = rules->GetTerminalSymbolsSet();
    TemplateList templates;
    for (const std::string& symbol : symbols) {
        if (SceneObject* section = AddSectionTemplate(symbol, templates))
            PrepareColliders(*section);
        co_await NextFrame();
    }
    if (holdReferences) heldSections = std::move(templates);
}

Routine WorldBuilder::PreloadPropsAsync(bool holdReferences) {
    heldCommonProps = Templates::LoadAll(COMMON_PROPS);
    co_await NextFrame();
    heldGameProps = Templates::LoadAll(GameProps());
    if (!holdReferences) heldCommonProps = heldGameProps = std::nullopt;
}

void WorldBuilder::CreatePropsPool() {
    TemplateList templates = heldCommonProps ? *heldCommonProps : Templates::LoadAll(COMMON_PROPS);
    std::ranges::copy(heldGameProps ? *heldGameProps : Templates::LoadAll(GameProps()),
                      std::back_inserter(templates));
    propsPool = SceneObject::Create("Prop_Pool")->Add<ObjectPool>();
    propsPool->Init(templates, warmPropsOnAwake);
}

std::vector<SceneObject*> WorldBuilder::CreateSectionsPool() {
    const TemplateList templates =
        heldSections ? *heldSections : Templates::LoadAll(SectionFolder());
    heldSections.reset();
    sectionsPool = SceneObject::Create("Section_Pool")->Add<ObjectPool>();
    Scenes::KeepAcrossLoads(sectionsPool->Object());
    sectionsPool->Init(templates, false);
    return templates;
}

bool WorldBuilder::RegenerateOrDropPool(SceneObject* pooled) {
    auto* section = pooled->Get<WorldSection>();
    if (section && section->TryRegenerate()) return true;
    std::exchange(sectionsPool, nullptr)->Object()->Destroy();
    return false;
}

void WorldBuilder::PoolSections() {
    if (sectionsPoolTheme != ThemeInfo::CurrentIndex()) {
        for (SceneObject* pooled : PooledSections()) {
            if (!RegenerateOrDropPool(pooled)) break;
        }
    }
    if (!sectionsPool) {
        // Each section lets go of the meshes it was read with as it is baked, but their pages
        // stay resident until handed back, while what the section keeps takes fresh ones: left
        // to the trim after the scene's start, the pool's making rose by what all of them read.
        int made = 0;
        for (const SceneObject* each : CreateSectionsPool()) {
            PutToSleep(*sectionsPool, sectionsPool->GetObject(each->Name()));
            if (++made % SECTIONS_BETWEEN_TRIMS == 0) ReturnFreeMemory();
        }
        LetGoOfSectionTemplates();
    }
    sectionsPoolTheme = ThemeInfo::CurrentIndex();
}

Routine WorldBuilder::PoolSectionsAsync() {
    co_await NextFrame();
    if (sectionsPoolTheme != ThemeInfo::CurrentIndex()) {
        for (SceneObject* pooled : PooledSections()) {
            if (!RegenerateOrDropPool(pooled)) break;
            co_await NextFrame();
        }
    }
    if (!sectionsPool) {
        for (const SceneObject* each : CreateSectionsPool()) {
            co_await NextFrame();
            PutToSleep(*sectionsPool, sectionsPool->GetObject(each->Name()));
        }
        LetGoOfSectionTemplates();
    }
    sectionsPoolTheme = ThemeInfo::CurrentIndex();
    VertexBakeConfig::SaveAllBakes();
    hasSectionPools = true;
}

void WorldBuilder::ThemeTearDown() {
    if (sectionsPoolTheme == ThemeInfo::CurrentIndex()) return;
    for (const SceneObject* pooled : PooledSections()) {
        if (auto* section = pooled->Get<WorldSection>()) section->ThemeTearDown();
    }
    sectionsPoolTheme = -1;
}

void WorldBuilder::UnloadSectionMeshes(int exceptTheme) {
    VertexBakeConfig::UnloadAllBakes(
        exceptTheme < 0 ? "" : ThemeInfoSet::Instance().data.at(exceptTheme)->name);
}

GenerationRules::SymbolSet WorldBuilder::GetCulledSectionSymbols() {
    if (!rules) LoadRules();
    const std::string axioms[] = {"Level"};
    return rules->GetReachableTerminalSet(axioms,
                                          rules->GetLogicState(ThemeInfo::Current().stateFlags));
}

std::vector<SceneObject*> WorldBuilder::GetCulledSectionObjects() {
    TemplateList templates;
    for (const std::string& symbol : GetCulledSectionSymbols())
        AddSectionTemplate(symbol, templates);
    return templates;
}

SceneObject* WorldBuilder::GetProp(std::string_view propName) {
    const SceneObject* original = GetPrefab(propName);
    if (!original) return nullptr;
    // Nothing of its last use may show, or a seed's world would depend on what the pool held.
    SceneObject* prop = propsPool->GetObject(propName);
    prop->SetLocalRotation(original->LocalRotation());
    prop->SetLocalScale(original->LocalScale());
    return prop;
}

SceneObject* WorldBuilder::GetPrefab(std::string_view propName) const {
    return propsPool ? propsPool->GetPrefab(propName) : nullptr;
}

void WorldBuilder::DespawnProp(SceneObject* prop) {
    if (instance && instance->propsPool) {
        instance->propsPool->ReleaseObject(prop);
    } else {
        prop->Destroy();
    }
}

void WorldBuilder::LogCounts() const {
    const auto idle = [](const ObjectPool* pool) {
        return pool ? pool->Object()->ChildCount() : 0;
    };
    Log::Debug("idle in the pools: {} sections, {} props", idle(sectionsPool), idle(propsPool));
}

}  // namespace kerfu
