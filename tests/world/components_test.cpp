/*
 * Spawns small scenes from JSON, lets frames or seconds pass and checks what the components did to
 * them: followers, levels of detail, an oscillator, a random choice and a tagged trigger. The last
 * test drives a WorldSection by direct calls. Its callbacks wait until Generate hands them one
 * random generator in turn, and TearDown makes later ones wait for the next generation.
 */
#include <fmt/core.h>

#include "engine/base/time.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/game_test.h"
#include "world/components/lod_filter.h"
#include "world/grammar/seeded_random.h"
#include "world/world_section.h"

namespace kerfu {
namespace {

using testing::ElementsAre;
using WorldComponentsTest = GameTest;

// Compares by straight-line distance, within 0.01, and prints the vector it was given when the
// match fails.
MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.01f;
}

TEST_F(WorldComponentsTest, FollowersTrackATargetThatMoves) {
    SceneObject* rig = Spawn(R"({"children": [
        {"name": "Mark", "position": [0, 0, 8], "SetTransformPosition": {"otherObject": "../Dragged"}},
        {"name": "Dragged"},
        {"name": "Anchor"},
        {"name": "Beside", "OffsetFromOtherTransform": {"otherName": "Mark", "offset": [0, 1, 0]}},
        {"name": "Rope", "ScalingLengthLookAt": {"target": "../Mark", "anchor": "../Anchor",
                                                 "widthScale": 2, "lengthScale": 0.5}},
        {"name": "Loose", "ScalingLengthLookAt": {}},
        {"name": "Rigid", "Lookat": {"target": "../Mark"}},
        {"name": "Eased", "Lookat": {"target": "../Mark", "lockView": false}}]})");
    // Moved after spawning, so the followers have to track the target and not just read it once
    // when they wake.
    rig->Require("Mark")->SetPosition({8, 0, 0});
    Frames();
    EXPECT_THAT(rig->Require("Dragged")->Position(), IsNear(Vec3(8, 0, 0)));
    EXPECT_THAT(rig->Require("Beside")->Position(), IsNear(Vec3(8, 1, 0)));
    // The width scale 2 goes to x, and z is the distance 8 times 0.5, which is 4; y stays 1.
    EXPECT_THAT(rig->Require("Rope")->LocalScale(), IsNear(Vec3(2, 1, 4)));
    EXPECT_THAT(rig->Require("Rope")->Forward(), IsNear(Vec3(1, 0, 0)));
    EXPECT_FALSE(rig->Require("Loose")->IsActive());
    EXPECT_THAT(rig->Require("Rigid")->Forward(), IsNear(Vec3(1, 0, 0)));
    // A quarter of the right-angle turn from z to x is 22.5 degrees, whose sine of 0.38 lies
    // within the tolerance.
    EXPECT_NEAR(rig->Require("Eased")->Forward().x, 0.37f, 0.02f) << "a quarter of the way";
    RunFor(1);
    EXPECT_THAT(rig->Require("Eased")->Forward(), IsNear(Vec3(1, 0, 0)));
}

TEST_F(WorldComponentsTest, LevelsOfDetailFollowTheNamesAndTheSize) {
    // Of these names only the ones that end in _LOD1 or _LOD2 after some other text get a coarser
    // level. The rest fall to level 0, _LOD3 and the trailing space included.
    const std::pair<const char*, int> names[] = {{"Rock_LOD1", 1}, {"Rock_LOD2", 2},
                                                 {"Rock_LOD0", 0}, {"Rock_LOD3", 0},
                                                 {"_LOD1", 0},     {"Rock_LOD1 ", 0}};
    for (const auto& [name, level] : names) EXPECT_EQ(LodFilter::GetLodIndex(name), level) << name;

    const auto group = [](float diagonal, const std::vector<std::string>& parts) {
        SceneObject* prop = Spawn(R"({"active": false, "LodGroup": {}, "LodFilter": {}})");
        auto line = std::make_shared<Mesh>();
        // The third corner repeats the first, so the triangle is a mere line and the diagonal of
        // its bounds is exactly `diagonal`.
        line->positions = {{0, 0, 0}, {diagonal, 0, 0}, {0, 0, 0}};
        line->subMeshes = {{0, 1, 2}};
        line->Changed();
        for (const std::string& part : parts) {
            SceneObject::Create(part, prop)->Add<MeshRenderer>()->mesh = line;
        }
        prop->SetActive(true);
        Frames();
        return prop;
    };
    // The finest level's share of the screen: (diagonal / 10 + 10) / 100, at most all of it.
    for (const auto& [diagonal, finest] : {std::pair(100.0f, 0.2f), {900.0f, 1.0f}, {2e3f, 1.0f}}) {
        // A diagonal of 100 gives (10 + 10) / 100 = 0.2 and 900 gives exactly 1, while 2000 would
        // give 2.1 and is capped.
        const SceneObject* prop = group(diagonal, {"Rock_LOD2", "Rock", "Rock_LOD1"});
        const auto& levels = prop->Get<LodGroup>()->Levels();
        ASSERT_EQ(levels.size(), 3u);
        EXPECT_FLOAT_EQ(levels[0].screenHeight, finest) << diagonal;
        EXPECT_FLOAT_EQ(levels[1].screenHeight, finest * 0.2f) << diagonal;
        EXPECT_EQ(levels[2].screenHeight, 0);
        for (int level = 0; level < 3; ++level) {
            ASSERT_EQ(levels[level].renderers.size(), 1u);
            // The children were made in the order LOD2, finest, LOD1, so levels 0, 1 and 2 are
            // children 1, 2 and 0: the name decides, not the order.
            EXPECT_EQ(levels[level].renderers[0]->Object(),
                      prop->Child(std::array{1, 2, 0}[level]));
        }
    }
    EXPECT_TRUE(group(100, {"Rock", "Rock_LOD3"})->Get<LodGroup>()->Levels().empty())
        << "without a coarser level the group is left alone";
}

TEST_F(WorldComponentsTest, AnOscillatorSwingsThroughItsHeightAlsoWhilePaused) {
    const SceneObject* object = Spawn(
        R"({"position": [3, 0, 0], "OscillatingMover": {"height": 4, "posOffset": [0, 10, 0]}})");
    // A scale of 0 stops game time, so the movement has to come from unscaled time.
    Time::SetScale(0);
    RunFor(0.5f);
    // The swing is centred on the offset's 10 and reaches half the height to each side: 12 after
    // 0.5 s and 8 after 1.5 s.
    EXPECT_THAT(object->Position(), IsNear(Vec3(3, 12, 0)));
    RunFor(1);
    EXPECT_THAT(object->Position(), IsNear(Vec3(3, 8, 0)));
}

TEST_F(WorldComponentsTest, OneOfTheAlternativesShowsAtEachWaking) {
    SceneObject* object = Spawn(R"({"RandomObjectOnEnable": {"objects": ["A", "B"]},
        "children": [{"name": "A"}, {"name": "B"}]})");
    int timesA = 0;
    // With an even choice, the chance that all twenty wakings show the same object is 2 / 2^20,
    // about one in 500,000.
    for (int i = 0; i < 20; ++i) {
        ASSERT_NE(object->Child(0)->IsActive(), object->Child(1)->IsActive());
        timesA += object->Child(0)->IsActive();
        object->SetActive(false);
        object->SetActive(true);
    }
    EXPECT_THAT(timesA, testing::AllOf(testing::Gt(0), testing::Lt(20)));
}

TEST_F(WorldComponentsTest, ATriggerSendsItsMessageOnlyForItsTag) {
    SceneObject* door = Spawn(R"({"BoxCollider": {"trigger": true, "size": 4},
        "TweenScale": {"to": 2, "duration": 0.1, "playOnAwake": false},
        "MessageTrigger": {"message": "Play", "targets": ["."]}})");
    // This body overlaps the door as well but lacks the Player tag, so the tween must not start.
    Spawn(R"({"Body": {}, "SphereCollider": {}})");
    RunFor(0.3f);
    EXPECT_EQ(door->LocalScale(), Vec3(1));
    Spawn(R"({"tag": "Player", "Body": {}, "SphereCollider": {}})");
    RunFor(0.3f);
    EXPECT_EQ(door->LocalScale(), Vec3(2));
}

TEST_F(WorldComponentsTest, ASectionCountsItsStepsAndSharesOneGeneratorInOrder) {
    // Rows of two metres: the length is rounded, halves to even, then halved toward zero.
    const std::pair<float, int> lengths[] = {{5, 2}, {4.5f, 2}, {5.5f, 3}, {-3, -1}, {0.4f, 0}};
    // 5.5 rounds to 6 and gives 3 steps, 4.5 rounds to 4 and gives 2, and -3 halves to -1, not -2.
    for (const auto& [length, steps] : lengths) {
        // The start lies at z 1 and the end is shifted to match, so the length has to come from
        // their difference.
        SceneObject* object = Spawn(fmt::format(R"({{"WorldSection": {{}}, "children": [
            {{"name": "StartPoint", "position": [0, 0, 1]}},
            {{"name": "EndPoint", "position": [0, 0, {}]}}]}})",
                                                1 + length));
        EXPECT_EQ(object->Get<WorldSection>()->sectionSteps, steps) << length;
    }

    WorldSection& section = *Spawn(R"({"WorldSection": {}, "children": [
        {"name": "StartPoint"}, {"name": "EndPoint", "position": [0, 0, 30]}]})")
                                 ->Get<WorldSection>();
    std::vector<int32_t> draws;
    const auto draw = [&](SeededRandom& rng) { draws.push_back(rng.Next()); };
    section.OnGenerate(draw);
    section.OnGenerate([&](SeededRandom& rng) {
        draw(rng);
        section.OnGenerate(draw);  // joins the same pass
    });
    EXPECT_TRUE(draws.empty());
    section.Generate(42);
    section.OnGenerate(draw);  // runs at once, after the others
    // One generator with the same seed must yield all four values in order: two from waiting
    // callbacks, one from the callback added during the pass and one from the call after it.
    SeededRandom fresh(42);
    std::vector<int32_t> expected(4);
    for (int32_t& next : expected) next = fresh.Next();
    EXPECT_EQ(draws, expected);

    int tornDown = 0;
    section.OnTearDown([&] { ++tornDown; });
    section.TearDown();
    // The first call used up the callback, so the second has nothing left to run.
    section.TearDown();
    EXPECT_EQ(tornDown, 1);
    draws.clear();
    section.OnGenerate(draw);
    EXPECT_TRUE(draws.empty()) << "waits for the next generation";
    section.Generate(7);
    // A single value: the callbacks from before the tear-down are gone and do not draw again.
    EXPECT_THAT(draws, ElementsAre(SeededRandom(7).Next()));
}

}  // namespace
}  // namespace kerfu
