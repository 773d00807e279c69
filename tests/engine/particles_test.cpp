/*
 * Runs particle systems and trails frame by frame in a small scene and checks them against figures
 * worked out by hand: how many particles live, where they are, and how long a trail is. A frame
 * lasts a sixtieth of a second, which the expected numbers rest on. One test also submits
 * particles to a draw queue to see which of them the camera's view keeps.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/trail.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

using ParticlesTest = GameTest;

TEST_F(ParticlesTest, ABurstTakesLateChangesFliesAndEnds) {
    SceneObject* object =
        Spawn(R"({"ParticleSystem": {"burst": 5, "maxParticles": 4, "duration": 0.1,
        "shape": "Cone", "angle": 0, "speed": 10, "lifetime": 1, "deactivateWhenDone": true}})");
    auto* system = object->Get<ParticleSystem>();
    // These are set after spawning and before the first frame, and the burst must still use them.
    system->startColor = Color::Black();
    system->extraVelocity = RIGHT * 2.0f;
    system->useExtraVelocity = true;
    Frames(31);
    ASSERT_EQ(system->Particles().size(), 4u);
    EXPECT_EQ(system->Particles()[0].color, Color::Black());
    // Half a second of flight at 10 along the cone's axis and 2 to the right gives (1, 0, 5). Four
    // particles are there, not five, because maxParticles caps the burst.
    EXPECT_LT(glm::distance(system->Particles()[0].position, Vec3(1, 0, 5)), 0.01f);
    RunFor(0.6f);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(ParticlesTest, ALoopEmitsAtItsRateUntilItsParentStops) {
    SceneObject* object = Spawn(R"({"ParticleSystem": {}, "children": [{"name": "Smoke",
        "ParticleSystem": {"rate": 20, "loop": true, "prewarm": true, "lifetime": 2}}]})");
    auto* smoke = object->Find<ParticleSystem>("Smoke");
    // Emitting 20 a second that live 2 seconds keeps about 40 alive, and prewarming has them there
    // before a frame has run.
    EXPECT_NEAR(smoke->Particles().size(), 40, 2);
    RunFor(3);
    EXPECT_NEAR(smoke->Particles().size(), 40, 2);
    object->Get<ParticleSystem>()->Stop();
    RunFor(1);
    // Stopping the parent stops the child's emission but leaves its living particles: after 1 of
    // their 2 seconds, the younger half remains.
    EXPECT_NEAR(smoke->Particles().size(), 20, 2);
}

TEST_F(ParticlesTest, AShowerDrawsWhatTheViewSeesAndNoMore) {
    // The camera looks along +z with 60 degrees from top to bottom: 10 ahead, the view reaches
    // 5.77 up. A quad of size 1 reaches 0.71 from its centre.
    const Camera* camera = Spawn(R"({"Camera": {"fieldOfView": 60}})")->Get<Camera>();
    const struct {
        Vec3 at;
        bool drawn;
    } CASES[] = {
        {{0, 0, 10}, true},    {{0, 0, -10}, false}, {{0, 6, 10}, true},
        {{0, 7.5, 10}, false}, {{0, -6, 10}, true},  {{300, 0, 10}, false},
    };
    for (const auto& [at, drawn] : CASES) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y << ", " << at.z);
        // With no speed, gravity or radius the three quads stay at the object's position, so the
        // outcome depends on `at` alone. At a height of 6 the quad reaches down to about 5.29 and
        // is seen; at 7.5 it ends at 6.79, above the view.
        SceneObject* object = Spawn(R"({"ParticleSystem": {"burst": 3, "duration": 1,
            "shape": "Cone", "angle": 0, "radius": 0, "speed": 0, "gravity": 0, "lifetime": 10,
            "size": 1}})");
        object->SetPosition(at);
        Frames(2);
        auto* system = object->Get<ParticleSystem>();
        ASSERT_EQ(system->Particles().size(), 3u);
        DrawQueue queue;
        system->Submit(queue, *camera);
        // A list with nothing in it is not queued.
        const size_t indices =
            queue.seeThrough.empty() ? 0 : queue.seeThrough[0].list->indices.size();
        EXPECT_EQ(indices, drawn ? 3 * 6u : 0u);
    }
}

TEST_F(ParticlesTest, ATrailCoversItsTimeAndNoMore) {
    SceneObject* object = Spawn(R"({"Trail": {"time": 0.5, "width": 0}})");
    for (int z = 0; z < 100; ++z) {
        object->SetPosition({0, 0, z});
        Frames();
    }
    auto* trail = object->Get<Trail>();
    // The object moves 1 unit a frame, and half a second is 30 frames, so 30 of the 99 units
    // travelled remain.
    EXPECT_NEAR(trail->WorldBounds().Size().z, 30, 1.5);
    trail->time = 0;
    Frames();
    EXPECT_TRUE(trail->WorldBounds().IsEmpty());
}

}  // namespace
}  // namespace kerfu
