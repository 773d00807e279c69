/*
 * Checks how the doll dies, or escapes death, by lava, solid props, water, pits and the lava flow
 * that follows it. Most tests throw the doll at a hazard spawned in its path and read the cause of
 * death after a short run. The parameterized test instead lets the world builder lay track until a
 * section holds the wanted hazard, and the last test drives the lava's route by itself, without a
 * scene.
 */
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/render/camera.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/hazards/flammable.h"
#include "gameplay/hazards/kill_zone.h"
#include "gameplay/hazards/whirl_pool_zone.h"
#include "gameplay/lava/lava_flow_manager.h"
#include "gameplay/player/death_messages.h"
#include "support/run_test.h"
#include "world/world_builder.h"
#include "world/world_section.h"

namespace kerfu {
namespace {

using Hazards = RunTest;

// The box is 2 m thick and centred 8 m ahead, so its near face is 7 m from the doll: at 25 m/s it
// is reached in about 0.3 s.
constexpr auto LAVA_AHEAD = R"({"template": "Game/Track/LavaPool",
    "BoxCollider": {"trigger": true, "center": [0, 0, 8], "size": [90, 90, 2]}})";

TEST_F(Hazards, AShieldBouncesTheDollOffLavaThatWouldKillIt) {
    // A reference to a running count, so the wait below sees each bounce as it happens.
    const int& bounces = Count(PlayerController::onBounce);
    ThrowClear({0, -15, 25});
    SwitchOn(AbilityType::PowerShield);
    SpawnAtDoll(LAVA_AHEAD);
    ASSERT_TRUE(RunUntil([&] { return bounces > 0; }, 1));
    // The doll came in falling at 15 m/s; the bounce must have taken nearly all of that away or
    // turned it upwards.
    EXPECT_GT(player->GetCurrentVelocity().y, -2);
    RunFor(1);
    EXPECT_FALSE(player->dead);

    AbilityManager::SetAbilityActive(AbilityType::PowerShield, false);
    // The doll has left the first pool's place, so a second one is put in its path for the
    // unshielded try.
    SpawnAtDoll(LAVA_AHEAD);
    RunFor(1);
    EXPECT_EQ(player->killedBy, DeathType::Lava);
    EXPECT_TRUE(player->playerXForm->Get<Flammable>()->onFire);
}

TEST_F(Hazards, AShieldSmashesASolidPropThatWouldStopTheDoll) {
    constexpr auto ROCK = R"({"template": "Game/Props/MossyRock",
        "CapsuleCollider": {"center": [0, 0, 9], "radius": 6}})";
    // Unshielded goes first, because the shield is not switched off between rounds. The rock's
    // near side is 3 m ahead, and 0.3 s at 30 m/s covers 9 m.
    for (const bool shielded : {false, true}) {
        Throw(Position() + UP * 200.0f, {0, 0, 30});
        if (shielded) SwitchOn(AbilityType::PowerShield);
        const SceneObject* rock = SpawnAtDoll(ROCK);
        RunFor(0.3f);
        EXPECT_EQ(rock->IsActive(), !shielded);
    }
}

TEST_F(Hazards, AStuffedDollThatFallsIntoWaterBobsUpAndFloats) {
    // Like the rapids: the doll comes down a steep river and meets it at 8 m/s.
    Throw(Position() + UP * 600.0f, {0, -8, 20});
    // The river's box is 6 m high and centred 3 m below its origin, so its top lies at the origin,
    // which is set half a metre below the doll.
    const float surface = Position().y - 0.5f;
    SpawnAtDoll(R"({"template": "Game/Track/River",
                    "BoxCollider": {"trigger": true, "center": [0, -3, 0], "size": [200, 6, 200]}})")
        ->SetPosition(Position() - UP * 0.5f);
    // It bobs for three seconds; half a metre under, the surface would hide it from the camera.
    float deepest = 0;
    int framesAfloat = 0;
    for (int frame = 0; frame < 180; ++frame, Frames()) {
        deepest = std::max(deepest, surface - Position().y);
        // Only the last of the three seconds counts, once the plunge is over; more than 20 of its
        // 60 frames must be in the water.
        if (frame >= 120 && player->inWater) ++framesAfloat;
    }
    EXPECT_LT(deepest, 0.5f);
    // It stays with the water rather than skipping away over it.
    EXPECT_GT(framesAfloat, 20);
}

TEST_F(Hazards, NothingBelowForASecondIsAPit) {
    // Far to the side of the track there is no ground under the doll.
    Throw(Position() + RIGHT * 500.0f, {});
    RunFor(0.45f);
    EXPECT_FALSE(player->dead);
    RunFor(0.6f);
    EXPECT_EQ(player->killedBy, DeathType::Pit);
}

TEST_F(Hazards, FlyingOverAPitIsNotFallingIntoIt) {
    Throw(Position() + RIGHT * 500.0f, {});
    // The pit's top is 100 m down and the doll falls only some 11 m in 1.5 s, so it does not touch
    // the pit. Having it below is enough to hold off the death that the test before expects within
    // 1.05 s.
    SpawnAtDoll(R"({"template": "Game/Track/Pit",
                    "BoxCollider": {"trigger": true, "center": [0, -200, 0], "size": 200}})");
    RunFor(1.5f);
    EXPECT_FALSE(player->dead);
}

TEST_F(Hazards, TheFlowCatchesAStuckDollAndRunsOutBeyondIt) {
    const LavaFlowManager& lava = *LavaFlowManager::instance;
    EXPECT_GT(lava.lavaZDistFromPlayer, 10);
    // A kinematic body stays put, so the flow is sure to catch up.
    player->playerRBody->kinematic = true;
    ASSERT_TRUE(RunUntil([&] { return player->dead; }, 4));
    EXPECT_EQ(player->killedBy, DeathType::Lava);
    RunFor(12);
    EXPECT_NEAR(lava.lavaZDistFromPlayer, -48, 3);

    const Camera& camera = *CameraController::instance->myCamera;
    // The dead doll must be near the middle of the picture, and the view at its distance less than
    // 10 m high, so that it is not lost in the scene.
    EXPECT_LT(glm::distance(Vec2(camera.WorldToViewportPoint(Position())), Vec2(0.5f)), 0.05f);
    EXPECT_LT(camera.ViewHeightAt(glm::distance(camera.Object()->Position(), Position())), 10);
}

TEST_F(Hazards, AfterAnyDeathTheFlowPassesTheBodyAndStopsBeyondIt) {
    LavaFlowManager& lava = *LavaFlowManager::instance;
    player->playerRBody->kinematic = true;
    player->KillPlayer(DeathType::Impaled);
    ASSERT_TRUE(RunUntil([&] { return lava.lavaZDistFromPlayer < 0; }, 10));
    EXPECT_TRUE(lava.IsEnabled());

    // Past the body it slows in proportion, and it stops once it is the whole distance beyond.
    ASSERT_TRUE(RunUntil([&] { return !lava.IsEnabled(); }, 30));
    EXPECT_LE(lava.lavaZDistFromPlayer, -lava.slowDownDistanceAfterDeath);
    // It may overshoot the stopping distance, but by less than 15 m.
    EXPECT_GT(lava.lavaZDistFromPlayer, -lava.slowDownDistanceAfterDeath - 15);
    const SceneObject& bow = *lava.Object()->Require("Bow");
    const Vec3 stoppedAt = bow.Position();
    RunFor(2);
    EXPECT_EQ(bow.Position(), stoppedAt);
}

class ShippedTrack : public RunTest, public testing::WithParamInterface<DeathType> {
public:
    /// Just above and short of something in the newest section that kills in this way.
    static std::optional<Vec3> FindHazard() {
        SceneObject& section = *WorldBuilder::instance->GetLastSection()->Object();
        // Drowning prefers a whirlpool, approached in the pool's own axes; a section without one
        // is searched for a drowning kill zone like any other.
        if (const auto* pool = section.GetInChildren<WhirlPoolZone>();
            pool && GetParam() == DeathType::Drowned) {
            return pool->Object()->TransformPoint({0, 1, -3});
        }
        for (const KillZone* zone : section.GetAllInChildren<KillZone>()) {
            if (zone->deathType != GetParam()) continue;
            // The offset fits the throw in the test: at 20 m/s the 4 m take 0.2 s, in which the
            // doll drops about 4.6 of the 5 m and so arrives near the zone's centre.
            return zone->Object()->Get<Collider>()->WorldBounds().Center() + Vec3(0, 5, -4);
        }
        return std::nullopt;
    }
};

TEST_P(ShippedTrack, KillsInThisWay) {
    // The flow is switched off so that it cannot kill the doll during the search and hide the
    // death being tested.
    LavaFlowManager::instance->Object()->SetActive(false);
    player->player->SetKinematic(true, {});
    // Carrying the doll to the end of the newest section makes the builder lay more track. The
    // limit ends the search if no section holds such a hazard.
    for (int sections = 0; !FindHazard(); ++sections) {
        ASSERT_LT(sections, 200);
        const WorldSection& last = *WorldBuilder::instance->GetLastSection();
        player->playerXForm->SetPosition(last.endPoint->Position() + Vec3(0, 9, -5));
        Frames();
    }
    std::string message;
    const Subscription listening =
        PlayerController::onPlayerDied.Subscribe([&](const std::string& text) { message = text; });
    Throw(*FindHazard(), {0, -22, 20});
    ASSERT_TRUE(RunUntil([&] { return player->dead; }, 1));
    EXPECT_EQ(player->killedBy, GetParam());
    EXPECT_NE(message, "");
    EXPECT_NE(DeathMessages::Get(GetParam()), "");

    // The doll must hold together for a second after its death, with no joint pulled apart by 0.2
    // m.
    const auto joints = player->player->Object()->GetAllInChildren<Joint>();
    for (int frame = 0; frame < 60; ++frame, Frames()) {
        for (const Joint* joint : joints) ASSERT_LT(joint->Gap(), 0.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Deaths, ShippedTrack,
                         testing::Values(DeathType::Lava, DeathType::KnockedOut, DeathType::Drowned,
                                         DeathType::Pit, DeathType::Impaled, DeathType::Tornado),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// With a step of 12, the 30 m leg is divided into three equal parts of 10 m, as two would be too
// long. The late path is entered at its own first node, 35, and its 5 m leg stays whole.
TEST(LavaRoute, DividesLongLegsAndResumesAtTheFirstNodeOfALatePath) {
    LavaRoute route;
    route.AddPath({{0, 0, 0}, {0, 0, 30}}, 1);
    Vec3 tip = *route.Node();
    std::vector<float> reached;
    const auto flow = [&] {
        while (const auto next = route.Advance(tip, 12)) reached.push_back((tip = *next).z);
    };
    flow();
    // The first path is used up and no other has been added, so there is nothing to lead on to
    // yet.
    EXPECT_FALSE(route.NodeOfNextPath());
    route.AddPath({{0, 0, 35}, {0, 0, 40}}, 1);
    flow();
    EXPECT_THAT(reached, testing::Pointwise(testing::FloatEq(), {10.f, 20.f, 30.f, 35.f, 40.f}));
}

}  // namespace

}  // namespace kerfu
