#pragma once

#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/math/random.h"
#include "support/game_test.h"
#include "world/world_builder.h"
#include "world/world_section.h"

namespace kerfu {

/// A scene with a world builder and a target to move along the track.
class TrackTest : public GameTest {
public:
    explicit TrackTest(std::string scene = "WorldTest/Mountain") : scene(std::move(scene)) {}

    void Load(int32_t seed) {
        WorldBuilder::rngSeed = seed;
        Scenes::Load(scene);
        Frames();
        builder = WorldBuilder::instance;
        target = Scenes::Find("Target");
    }

    void Start(int32_t seed) {
        Load(seed);
        builder->StartBuild(target);
    }

    void TravelTo(float z, float metresAFrame = 25) {
        while (target->Position().z < z) {
            target->SetPosition(FORWARD * std::min(z, target->Position().z + metresAFrame));
            Frames();
        }
    }

    std::string scene;
    Handle<WorldBuilder> builder;
    Handle<SceneObject> target;
};

/// The same on the small world in tests/resources/WorldTest, whose sections are 50 m long.
class WorldTest : public TrackTest {
public:
    WorldTest() : TrackTest("WorldTest/World") {
        EXPECT_TRUE(WriteFile(overrides.Path() / "ResourceRoot.txt", AsBytes("WorldTest")));
        Resources::AddRoot(overrides.Path());
    }

    TemporaryFolder overrides;
};

/// The run scene on a track of one shipped section, repeated, with the run live.
class OneSectionTest : public GameTest {
public:
    /// Holding the lava back gives a test all the time that it needs.
    void Ride(const std::string& section, bool holdLava = true) {
        ASSERT_TRUE(
            WriteFile(overrides.Path() / "Game/rules.txt", AsBytes("Level\n" + section + ":9")));
        Resources::AddRoot(overrides.Path());
        GameManager::bSkipToGame = GameManager::bSkipIntro = true;
        Scenes::Load(1);
        ASSERT_TRUE(
            RunUntil([] { return GameManager::instance && GameManager::instance->gameStarted; }));
        // The first lesson would stop the clock a little way down.
        GameData::SetFlag(GameData::GameFlag::ViewedHowToPlay);
        RunFor(0.5f);
        if (holdLava) Scenes::Find("LavaFlow")->SetActive(false);
        first = WorldBuilder::instance->GetFirstSection()->Object();
        // Making every section of the pool draws from the unseeded generator too, as many times
        // as the shipped sections have spots. From here on the draws (the doll's twitches among
        // them) depend on this section alone, and not on a change to another one.
        Random::Seed(RIDE_SEED);
    }

    static constexpr uint64_t RIDE_SEED = 1;

    /// An object of the first section after the summit.
    SceneObject& InFirst(std::string_view path) const { return *first->Require(path); }

    TemporaryFolder overrides;
    Handle<SceneObject> first;
};

}  // namespace kerfu
