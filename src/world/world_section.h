#pragma once

#include <deque>
#include <optional>

#include "engine/scene/component.h"
#include "world/grammar/seeded_random.h"

namespace kerfu {

/// One piece of track, from its child "StartPoint" to its child "EndPoint". Sections are pooled:
/// the same one is placed, generated and torn down many times.
class WorldSection : public Component {
public:
    using GenerateCallback = std::function<void(SeededRandom&)>;

    static void Declare(Fields<WorldSection>& type);

    /// Called with each section after its generation, when set.
    static inline std::function<void(WorldSection*)> AddScoreMarker;
    /// The length of track that one baked mesh covers.
    static inline float zSplitDistance = 150;

    /// Where travel enters and leaves, which swap in a reversed section.
    SceneObject* GetStartPoint() const { return reversed ? endPoint : startPoint; }
    SceneObject* GetEndPoint() const { return reversed ? startPoint : endPoint; }

    /// Runs the callback with the section's seeded generator: at the next Generate, or at once if
    /// that has been. Callbacks draw in the order they came. Wrap them in `Guarded`.
    void OnGenerate(GenerateCallback callback);
    virtual void OnTearDown(std::function<void()> callback);

    virtual void Setup();
    virtual void Generate(int32_t seed);
    virtual void TearDown();
    void GenerateRuleProps();

    // Baking, in bake/section_baking.cpp.

    /// Replaces the meshes under the children "Meshes", "Bumps", "Road" and "Animated" by a few
    /// lit and combined ones, from the cache when it has them.
    void BakeLighting(bool forceRebake);
    /// Dresses the section for the current theme from the cache alone; false when that lacks some.
    bool TryRegenerate();
    void ThemeTearDown();
    /// Runs the theme's colour filters over the meshes in place, without combining them.
    void Reskin();

    void OnCreate() override { Setup(); }
    void OnEnable() override { Setup(); }
    void OnStart() override { BakeLighting(false); }

    Handle<SceneObject> startPoint;
    Handle<SceneObject> endPoint;
    float sectionLength = 0;
    /// How many rows of two metres fit along z.
    int32_t sectionSteps = 0;
    bool reversed = false;
    /// The mode bits of the rules that produced it.
    int32_t modeFlags = 0;
    /// What it was last generated from.
    int32_t seed = 0;
    Handle<WorldSection> previous;
    Handle<WorldSection> next;

private:
    /// Those in the groups that are baked, so that they place no copies for the bake to read.
    void MarkBakedRuleProps();

    std::optional<SeededRandom> rng;
    std::deque<GenerateCallback> generateQueue;
    std::deque<std::function<void()>> teardownQueue;
    bool rulePropsGenerated = false;
    bool lightingBaked = false;
};

}  // namespace kerfu
