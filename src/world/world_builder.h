#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "world/grammar/generation_rules.h"
#include "world/grammar/sequence_producer.h"

namespace kerfu {

class Light;
class ObjectPool;
class VertexBakeConfig;
class WorldSection;

/// Lays the endless track: expands the section rules from the run's seed into a chain of pooled
/// sections ahead of a target, and takes back those that fall behind it. The chain begins at the
/// scene's object "StartSection".
class WorldBuilder : public Component {
public:
    static void Declare(Fields<WorldBuilder>& type);

    static inline Handle<WorldBuilder> instance;
    /// With each section once it is placed, linked, active and generated.
    static inline Event<WorldSection*> onWorldSectionAdded;
    /// With the distance by which the whole chain was moved back.
    static inline Event<float> OnZeroSections;

    // What the next builder makes its world from. These outlive the scene.

    static inline std::string axiom = "Level";
    /// A negative seed asks for a new one, which is then stored here.
    static inline int32_t rngSeed = -1;
    /// The wanted versions of the rule texts; empty for the current ones.
    static inline std::string rulesHash;
    static inline std::string propRulesHash;
    /// Called first of all by a new builder, so that a replay can set the three above.
    static inline std::function<void()> GetRNGSeed;
    /// State names that are on in the rules besides the theme's.
    static inline std::vector<std::string> additionalState;
    static inline float maxZDistance = 0;

    static inline std::shared_ptr<GenerationRules> rules;
    static inline std::shared_ptr<GenerationRules> prop_rules;

    /// The bits of the current theme's states and of `additionalState` in these rules.
    static int32_t LogicStateFor(const GenerationRules& ruleSet);
    static int32_t GetPropRulesStateForTheme() { return rulesState; }

    // The chain.

    /// Starts the chain, the first time, and catches up with the target. Null keeps the target.
    void StartBuild(SceneObject* newTarget);
    /// Gives every section back to the pool.
    void CleanUpScene();
    void AddSection();
    /// Adds one section and recycles one, at most.
    void UpdateSections();
    void Pause() { paused = true; }
    void UnPause() { paused = false; }

    /// The oldest section after the start section.
    WorldSection* GetFirstSection() const;
    WorldSection* GetLastSection() const;
    WorldSection* GetSectionAtWorldZ(float z) const;
    WorldSection* GetNextSection(const WorldSection* section) const;
    void ForEachActiveSection(const std::function<void(WorldSection*)>& action) const;

    // The pools, in world_builder_pools.cpp.

    /// Loads the section templates, one a frame. `holdReferences` makes them the next pool's.
    static Routine PreloadAsync(bool holdReferences);
    static Routine PreloadPropsAsync(bool holdReferences);
    /// Builds the section pool, which bakes every template, or dresses it for a new theme.
    void PoolSections();
    Routine PoolSectionsAsync();
    static void ThemeTearDown();
    static void UnloadSectionMeshes(int exceptTheme);
    /// The sections that "Level" can lead to under the current theme.
    static GenerationRules::SymbolSet GetCulledSectionSymbols();
    static std::vector<SceneObject*> GetCulledSectionObjects();

    /// An inactive prop, turned and scaled like its template; null when there is none of that name.
    SceneObject* GetProp(std::string_view propName);
    SceneObject* GetPrefab(std::string_view propName) const;
    static void DespawnProp(SceneObject* prop);
    void LogCounts() const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// By how much a section overlaps the one before it.
    float sectionZOffset = 0;
    int32_t minDistanceFromEnd = 140;
    int32_t minDistanceFromStart = 120;
    std::shared_ptr<VertexBakeConfig> bakeConfig;
    /// Gives the bake its direction of light when the theme doesn't.
    Handle<Light> bakeLight;
    /// Turns each section to the rotation of the exit before it.
    bool rotatedSections = false;
    /// Moves the chain back whenever it reaches `maxZDistance`.
    bool shouldZeroSections = false;
    bool sectionPoolingOnAwake = true;
    bool warmPropsOnAwake = true;

    bool hasSectionPools = false;
    bool bStarted = false;
    bool paused = false;
    Handle<SceneObject> target;
    Handle<ObjectPool> propsPool;
    static inline Handle<ObjectPool> sectionsPool;

private:
    static void LoadRules();
    static void LoadPropRules();
    static void Release(WorldSection& section);
    static bool RegenerateOrDropPool(SceneObject* pooled);
    static std::vector<SceneObject*> CreateSectionsPool();

    void CreatePropsPool();
    void Place(WorldSection& section) const;
    void ZeroSections();
    bool NeedsSection() const;

    static inline int32_t rulesState = 0;
    /// The theme that the pooled sections are baked for.
    static inline int sectionsPoolTheme = -1;

    std::optional<SeededRandom> rng;
    /// Kept for `sequence`, as the static rules may be loaded anew meanwhile.
    std::shared_ptr<GenerationRules> sequenceRules;
    std::optional<SequenceProducer> sequence;
    Handle<WorldSection> startSection;
    Handle<WorldSection> firstSection;
    Handle<WorldSection> lastSection;
};

}  // namespace kerfu
