/*
 * Drives the doll through throws, tucks, glides, crashes and pauses, and checks its motion along
 * with the timers and events of its power-ups. A test typically sets a starting state, chooses the
 * steering with `Hold`, steps the game by frames or seconds, and then reads velocities, pending
 * forces or event counts. Holding one side steers; holding both tucks a falling doll and makes a
 * gliding one dive. `Count` returns a reference, so a counter taken at the start keeps rising as
 * events arrive. Where the exact frame does not matter, `RunUntil` waits for a condition up to a
 * limit in seconds.
 */
#include "core/game_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/audio/wind_rush_effect.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/doll/landing_marker.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/lava/lava_flow_manager.h"
#include "support/run_test.h"

namespace kerfu {
namespace {

using Player = RunTest;

// The tolerance applies to the distance between the two points, not to each axis by itself.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 0.01f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(Player, IsPushedByTheTunedForces) {
    ThrowClear({});
    Hold(true, false);
    Frames(2);
    player->playerRBody->velocity = {0, 0, 10};
    // Called by hand, so that the forces can be read before a physics step uses them up.
    player->OnFixedUpdate();
    ExpectNear(player->playerRBody->PendingForce(), {-1300, -660, 1510});

    Hold(true, true);
    RunFor(0.5f);
    // While tucked, the doll is driven through the sphere's body and no longer through
    // `playerRBody`.
    player->tuckSphereRBody->velocity = {0, 0, 25};
    player->OnFixedUpdate();
    ExpectNear(player->tuckSphereRBody->PendingForce(), {0, -1162.5f, 425});
}

TEST_F(Player, KeepsItsPlaceAndSpeedThroughATuck) {
    ThrowClear({20, 0, 30});
    Vec3 last = Position();
    for (int frame = 0; frame < 50; ++frame) {
        Hold(frame >= 5 && frame < 35, frame >= 5 && frame < 35);
        Frames();
        if (frame > 1) {
            // At 30 units a second and 60 frames a second the doll moves 0.5 a frame, so a jump at
            // the change between limbs and sphere would break the 0.25 allowance.
            EXPECT_NEAR(Position().z - last.z, 0.5f, 0.25f) << frame;
        }
        // The sides are held in frames 5 to 34 and the tuck shows in frames 6 to 35, one frame
        // behind in both directions.
        EXPECT_EQ(PlayerController::Tucking(), frame > 5 && frame <= 35) << frame;
        last = Position();
    }
    // The sphere takes the chest's velocity, which swings about that of the whole doll.
    EXPECT_NEAR(player->GetCurrentVelocity().x, 20, 8);
}

TEST_F(Player, ABurntOutTuckReturnsOnlyWithFullStamina) {
    const int& changes = Count(PlayerController::onTuckAvaliabilityChanged);
    ThrowClear({});
    player->tuckEnergy = 0.1f;
    Hold(true, true);
    ASSERT_TRUE(RunUntil([&] { return player->tuckBurntOut; }, 1));
    // Plenty of energy, yet not full: after a burn-out this must not be enough to tuck again.
    player->tuckEnergy = 0.8f;
    Frames(2);
    EXPECT_FALSE(PlayerController::Tucking());
    // Both sides have been held all along, so the tuck comes back without a new press.
    ASSERT_TRUE(RunUntil(PlayerController::Tucking, 2));
    EXPECT_GT(player->tuckEnergy, 0.98f);
    // One change when the tuck burns out and one when it is available again.
    EXPECT_EQ(changes, 2);
}

TEST_F(Player, TucksAgainAfterTuckingThroughWater) {
    ThrowClear({0, 0, 30});
    Hold(true, true);
    RunFor(0.3f);
    ASSERT_TRUE(PlayerController::Tucking());
    // With its centre at 8 and a depth of 12, the box starts 2 units ahead of its origin, so the
    // moving doll enters the water and later leaves it.
    SpawnAtDoll(R"({"template": "Game/Track/River",
                    "BoxCollider": {"trigger": true, "center": [0, 0, 8], "size": [90, 90, 12]}})");
    ASSERT_TRUE(RunUntil([&] { return player->inWater && !PlayerController::Tucking(); }, 1));
    ASSERT_TRUE(RunUntil(PlayerController::Tucking, 3));
    EXPECT_FALSE(player->inWater);
}

TEST_F(Player, ATuckCutShortStopsBendingTheLimbs) {
    const int& tucks = Count(PlayerController::onTucked);
    ThrowClear({});
    Hold(true, true);
    // `Tucking` turns true before `onTucked` is announced, and the tuck is cut short in that gap:
    // first by running out of energy, then by a glider.
    ASSERT_TRUE(RunUntil(PlayerController::Tucking, 1));
    player->tuckEnergy = 0.001f;
    RunFor(0.5f);
    EXPECT_EQ(tucks, 0);

    // A burnt-out tuck needs full energy to return.
    player->tuckEnergy = 1;
    ASSERT_TRUE(RunUntil(PlayerController::Tucking, 1));
    SwitchOn(AbilityType::Glider);
    RunFor(0.5f);
    EXPECT_EQ(tucks, 0);
}

TEST_F(Player, GlidesWhereItIsSteeredAndComesDownWhenTheTimeIsUp) {
    const int& ends = Count(PlayerController::onEndGlide);
    // Switching off a glider that was not in use must not count as the end of a glide.
    AbilityManager::SetAbilityActive(AbilityType::Glider, false);
    EXPECT_EQ(ends, 0);

    // A number in place of the flag switches the ability on for that many seconds. The two steered
    // stretches take 0.4 + 0.9 = 1.3 of the 1.5, so both speeds are read in flight.
    AbilityManager::SetAbilityActive(AbilityType::Glider, 1.5f);
    Hold(true, false);
    RunFor(0.4f);
    EXPECT_LT(player->GetCurrentVelocity().x, -5);
    ExpectNear(Position(), player->glider->Object()->Position());
    Hold(false, true);
    RunFor(0.9f);
    EXPECT_GT(player->GetCurrentVelocity().x, 2);

    ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 1));
    // The doll leaves the glide with its forward speed, and its body is moved by physics.
    EXPECT_GT(player->playerRBody->velocity.z, 25);
    EXPECT_FALSE(player->playerRBody->kinematic);
}

TEST_F(Player, TheLandingMarkerGrowsWithTheDropTurnsGreenTuckedAndHidesInFlight) {
    ThrowClear({});
    SceneObject& ground = *Spawn(R"({"layer": "Ground", "BoxCollider": {"size": [60, 1, 60]}})");
    SceneObject& marker = *player->player->targetMarker->Object();
    const auto circleColor = [&] {
        return marker.Require<MeshRenderer>("Icon/Circle")
            ->OwnMaterial()
            .GetColor(Material::MAIN_COLOR);
    };
    struct Drop {
        float height, scale, arrowHeight;
    };
    // Between 2 and 25 the scale grows by about 0.04 a unit; at that rate 70 would give 3.8, so
    // the 3 expected there shows that the growth stops at a limit.
    for (const auto [height, scale, arrowHeight] :
         {Drop{2, 1.07f, 36.9f}, Drop{25, 2, 62.5f}, Drop{70, 3, 90}}) {
        // The ground box is 1 thick, so the extra 0.5 puts its top, not its centre, at `height`
        // below the doll.
        ground.SetPosition(Position() - UP * (height + 0.5f));
        Frames();
        ASSERT_TRUE(marker.IsActiveSelf()) << height;
        EXPECT_NEAR(marker.LocalScale().x, scale, 0.05f) << height;
        EXPECT_NEAR(marker.Require("Icon/Arrows/Arrow3/Image")->LocalPosition().y, arrowHeight,
                    1.5f)
            << height;
        EXPECT_EQ(circleColor(), Color::White());
    }

    Hold(true, true);
    ASSERT_TRUE(RunUntil(PlayerController::Tucking, 1));
    Frames();
    EXPECT_EQ(circleColor(), Color(0, 1, 0, 1));
    SwitchOn(AbilityType::Glider);
    Frames();
    EXPECT_FALSE(marker.IsActiveSelf());
}

TEST_F(Player, AGliderNeverTurnsOrBanksBeyondItsLimits) {
    ThrowClear({0, 0, 30});
    SwitchOn(AbilityType::Glider);
    const GliderController& glider = *player->glider;
    // Hard over one way, then the other, then a dive.
    for (int frame = 0; frame < 240; ++frame) {
        // Three phases of 80 frames: the first side alone, the second side alone, then both.
        const int phase = frame / 80;
        Hold(phase != 1, phase != 0);
        Frames();
        ASSERT_TRUE(glider.bGliderActive) << frame;
        const Vec3 angles = ToEuler(glider.Object()->Rotation());
        // `DeltaAngle` brings the angle into the range around zero, so that 350 degrees counts as
        // a turn of 10.
        ASSERT_LE(std::abs(DeltaAngle(0, angles.y)), glider.maxYawAngle + 0.1f) << frame;
        ASSERT_LE(std::abs(DeltaAngle(0, angles.z)), glider.maxRollAngle + 0.1f) << frame;
        // Without the absolute value, pitch is limited in one direction only.
        ASSERT_LE(DeltaAngle(0, angles.x), glider.maxPitchAngle + 0.1f) << frame;
    }
}

TEST_F(Player, ACrashEndsTheGlideOnceAndLeavesEveryLimbAboveTheGround) {
    const int& ends = Count(PlayerController::onEndGlide);
    LavaFlowManager::instance->Object()->SetActive(false);
    // The longer the step, the farther a limb moves between two collision checks, which makes
    // sinking into the ground more likely to show.
    Time::SetFixedStep(1.0f / 30);
    const Vec3 start = Position();
    for (int crash = 1; crash <= 24; ++crash) {
        // Dives from several heights, and turns into either bank.
        Throw(start + Vec3(crash % 3 * 8 - 8, 3 + 0.2f * static_cast<float>(crash), 0), {});
        SwitchOn(AbilityType::Glider);
        // Crash 1 holds both sides and dives, crash 2 holds the second side alone, crash 3 the
        // first alone, and so on in turn.
        Hold(crash % 3 != 2, crash % 3 != 0);
        ASSERT_TRUE(RunUntil([&] { return ends == crash; }, 4)) << crash;
        EXPECT_FALSE(AbilityManager::IsAbilityActive(AbilityType::Glider));
        Hold(false, false);
        RunFor(0.3f);
        // Checked again after 0.3 seconds, because a glide ended twice would raise the count late.
        ASSERT_EQ(ends, crash);
        for (const Body* limb : player->player->limbs) {
            // A limb that had sunk through would start its ray beneath the surface and find no
            // ground.
            ASSERT_TRUE(Physics::Raycast(limb->CenterOfMass(), -UP, 50, LayerMask::Of({"Ground"})))
                << crash;
        }
    }
}

TEST_F(Player, APauseKeepsTheGlidersSpeed) {
    SwitchOn(AbilityType::Glider);
    RunFor(0.5f);
    GameManager::instance->Pause();
    Frames(5);
    EXPECT_NEAR(player->GetCurrentVelocityMagnitude(), 45, 10);
}

TEST_F(Player, ATornadoDoesNotStoreUpForceDuringAPause) {
    player->KillPlayer(DeathType::Tornado);
    Frames();
    GameManager::instance->Pause();
    Frames(30);
    // No physics step uses up force during a pause, so a push added on each of the 30 frames would
    // pile up here.
    EXPECT_LE(player->playerRBody->PendingForce().y, 6000);
}

TEST_F(Player, AGhostLeavesTheLivePlayersPowerUpsAndSpeedAlone) {
    Driver* ghost = Instantiate(player->player->Object())->Require<Driver>();
    ghost->bGhost = true;
    ghost->SetCollisionState(true);
    // Taken before the throw: the ghost stays here while the live doll is sent away, so whatever
    // is spawned at this spot touches the ghost alone.
    const Vec3 ghostPosition = Position();
    ThrowClear({0, 0, 30});
    Spawn(R"({"SphereCollider": {"trigger": true, "radius": 3}, "GliderTrigger": {}})")
        ->SetPosition(ghostPosition);
    SwitchOn(AbilityType::PowerShield);
    RunFor(1);
    // The shield lasts 15 seconds and one has passed.
    EXPECT_NEAR(AbilityManager::GetDurationRemaining(AbilityType::PowerShield, false), 14, 0.1);
    EXPECT_FALSE(AbilityManager::IsAbilityActive(AbilityType::Glider));

    // Switched off so that it plays no part in what the snare does to the speed.
    AbilityManager::SetAbilityActive(AbilityType::PowerShield, false);
    constexpr auto SNARE = R"({"SphereCollider": {"trigger": true, "radius": 3},
        "DestructibleProp": {"solidOnCollision": false, "speedPenality": true}})";
    Spawn(SNARE)->SetPosition(ghostPosition);
    RunFor(0.2f);
    EXPECT_GT(player->GetCurrentVelocityMagnitude(), 25);
    // The same snare at the live doll does slow it, which proves that the ghost's snare was not
    // simply without effect.
    SpawnAtDoll(SNARE);
    RunFor(0.3f);
    EXPECT_LT(player->GetCurrentVelocityMagnitude(), 10);
}

TEST_F(Player, AVideosPowerUpWaitsForARunInWhichItsSlotIsFree) {
    AbilityManager::SetAdDuration(AbilityType::PowerShield, 30);
    AbilityManager::SetAdDuration(AbilityType::Glider, 30);
    AbilityManager& abilities = *AbilityManager::Instance();
    abilities.SetupAbilities();
    // Setting up has taken the shield into storage, so it no longer waits, while the glider stays
    // ready for another run.
    EXPECT_FALSE(AbilityManager::IsAdReady(AbilityType::PowerShield));
    EXPECT_TRUE(AbilityManager::IsAdReady(AbilityType::Glider));
    abilities.UseStoredAbility(AbilityType::PowerShield);
    // The 30 seconds granted by the video apply, not the usual 15.
    EXPECT_EQ(AbilityManager::GetDurationRemaining(AbilityType::PowerShield, false), 30);
    EXPECT_FALSE(abilities.HasStoredAbility(AbilityType::PowerShield));
}

TEST_F(Player, APowerUpTakenAgainStartsItsTimeOverAndEndsOnce) {
    std::vector<bool> shieldChanges;
    // Declared after the list it writes to, and so destroyed before it.
    const Subscription listening =
        Ability::onAbilityStatusChanged.Subscribe([&](AbilityType type, bool on) {
            if (type == AbilityType::PowerShield) shieldChanges.push_back(on);
        });
    // Held still, so that no shield on the track is picked up meanwhile.
    player->player->SetKinematic(true, {});
    const auto remaining = [] {
        return AbilityManager::GetDurationRemaining(AbilityType::PowerShield, false);
    };
    SwitchOn(AbilityType::PowerShield);
    RunFor(5);
    EXPECT_NEAR(remaining(), 10, 0.1);
    SwitchOn(AbilityType::PowerShield);
    // Back to the full 15, not 10 + 15, and with no second announcement that the shield is on.
    EXPECT_EQ(remaining(), 15);
    EXPECT_EQ(shieldChanges, std::vector{true});

    // 14.9 and then 0.2 seconds put the checks on either side of the 15-second end.
    RunFor(14.9f);
    EXPECT_TRUE(AbilityManager::IsAbilityActive(AbilityType::PowerShield));
    RunFor(0.2f);
    EXPECT_FALSE(AbilityManager::IsAbilityActive(AbilityType::PowerShield));
    EXPECT_EQ(remaining(), 0);
    // Switching off what is already off is still announced: the director ends a glide on it.
    AbilityManager::SetAbilityActive(AbilityType::PowerShield, false);
    EXPECT_EQ(shieldChanges, (std::vector{true, false, false}));
}

TEST_F(Player, IsPressedDownForThreeSecondsOnRequest) {
    ThrowClear({});
    const auto pressAfter = [&](float seconds) {
        RunFor(seconds);
        return player->playerRBody->PendingForce().y;
    };
    player->StartRoutine(player->StartDownForce());
    // Each call runs the game on, so the readings are taken at 2.9 and 3.1 seconds, on either side
    // of the end.
    EXPECT_EQ(pressAfter(2.9f), -150);
    EXPECT_EQ(pressAfter(0.2f), 0);
}

TEST_F(Player, TriggersOpenTheGliderAndTakeItAway) {
    ThrowClear({0, 0, 20});
    // The order matters: "Remove" has something to take away only because "Grant" opened the
    // glider in the pass before.
    for (const std::string mode : {"Grant", "Remove"}) {
        SpawnAtDoll(R"({"layer": "Zone", "BoxCollider": {"trigger": true, "size": 30},
                        "GliderTrigger": {"mode": ")" +
                    mode + R"("}})");
        Frames(5);
        EXPECT_EQ(player->glider->bGliderActive, mode == "Grant");
        EXPECT_EQ(AbilityManager::IsAbilityActive(AbilityType::Glider), mode == "Grant");
    }
}

TEST_F(Player, TheCameraStaysAboveTheGroundWithTheDollInView) {
    const Camera& camera = *CameraController::instance->myCamera;
    const SoundSource& wind = *Scenes::FindFirst<WindRushEffect>()->Object()->Get<SoundSource>();
    for (int frame = 0; frame < 420; ++frame) {
        // Seven seconds in all: one side is held in second 1, the other in second 2, both in
        // second 4, and the glider opens at 5.5.
        const int second = frame / 60;
        Hold(second == 1 || second == 4, second == 2 || second == 4);
        if (frame == 330) SwitchOn(AbilityType::Glider);
        Frames();
        ASSERT_TRUE(
            Physics::Raycast(camera.Object()->Position(), -UP, 50, LayerMask::Of({"Ground"})));
        // Viewport x and y run from 0 to 1 across the picture, and z is the distance in front of
        // the camera.
        const Vec3 doll = camera.WorldToViewportPoint(Position());
        ASSERT_TRUE(doll.x > 0.1f && doll.x < 0.9f && doll.y > 0.05f && doll.y < 0.95f) << frame;
        ASSERT_TRUE(doll.z > 2 && doll.z < 12) << frame;
    }
    EXPECT_GT(wind.volume, 0.2f);
}

}  // namespace

}  // namespace kerfu
