#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using ParticlesTest = GameTest;

TEST_F(ParticlesTest, ABurstTakesLateChangesFliesAndEnds) {
    SceneObject* object =
        Spawn(R"({"ParticleSystem": {"burst": 5, "maxParticles": 4, "duration": 0.1,
        "shape": "Cone", "angle": 0, "speed": 10, "lifetime": 1, "deactivateWhenDone": true}})");
    auto* system = object->Get<ParticleSystem>();
    system->startColor = Color::Black();
    system->extraVelocity = RIGHT * 2.0f;
    system->useExtraVelocity = true;
    Frames(31);
    ASSERT_EQ(system->Particles().size(), 4u);
    EXPECT_EQ(system->Particles()[0].color, Color::Black());
    EXPECT_LT(glm::distance(system->Particles()[0].position, Vec3(1, 0, 5)), 0.01f);
    RunFor(0.6f);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(ParticlesTest, ALoopEmitsAtItsRateUntilItsParentStops) {
    SceneObject* object = Spawn(R"({"ParticleSystem": {}, "children": [{"name": "Smoke",
        "ParticleSystem": {"rate": 20, "loop": true, "prewarm": true, "lifetime": 2}}]})");
    auto* smoke = object->Find<ParticleSystem>("Smoke");
    EXPECT_NEAR(smoke->Particles().size(), 40, 2);
    RunFor(3);
    EXPECT_NEAR(smoke->Particles().size(), 40, 2);
    object->Get<ParticleSystem>()->Stop();
    RunFor(1);
    EXPECT_NEAR(smoke->Particles().size(), 20, 2);
}

TEST_F(ParticlesTest, ATrailCoversItsTimeAndNoMore) {
    SceneObject* object = Spawn(R"({"Trail": {"time": 0.5, "width": 0}})");
    for (int z = 0; z < 100; ++z) {
        object->SetPosition({0, 0, z});
        Frames();
    }
    auto* trail = object->Get<Trail>();
    EXPECT_NEAR(trail->WorldBounds().Size().z, 30, 1.5);
    trail->time = 0;
    Frames();
    EXPECT_TRUE(trail->WorldBounds().IsEmpty());
}

}  // namespace
}  // namespace kerfu
