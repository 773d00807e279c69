#pragma once

#include "engine/assets/resources.h"
#include "engine/base/files.h"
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

}  // namespace kerfu
