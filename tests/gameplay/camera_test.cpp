#include "engine/render/camera.h"

#include "core/util/marlok_math.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/camera/sight_clearer.h"
#include "gameplay/glider/glider_controller.h"
#include "gameplay/lava/lava_flow_manager.h"
#include "support/run_test.h"
#include "world/brasken_world_section.h"
#include "world/world_builder.h"

namespace kerfu {
namespace {

using RunCamera = RunTest;
using State = CameraController::CameraState;

struct Zoom {
    float min, max, widen, narrow;
};

Zoom ZoomOf(State state) {
    const CameraDynamicsData& data = CameraDynamicsData::Get();
    switch (state) {
        case State::Gliding:
            return {data.glideMinVelocityFOV, data.glideMaxVelocityFOV,
                    data.glideFieldOfVIewIncrementRate, data.glideFieldOfVIewDecrementRate};
        case State::Tucking:
            return {data.tuckMinVelocityFOV, data.tuckMaxVelocityFOV,
                    data.tuckFieldOfVIewIncrementRate, data.tuckFieldOfVIewDecrementRate};
        default:
            return {data.tumbleMinVelocityFOV, data.tumbleMaxVelocityFOV,
                    data.tumbleFieldOfVIewIncrementRate, data.tumbleFieldOfVIewDecrementRate};
    }
}

/// The view that the speed asks for, before the rate limits.
float WantedView(PlayerController& player, State state, bool inWater) {
    const CameraDynamicsData& data = CameraDynamicsData::Get();
    const Zoom zoom = ZoomOf(state);
    float wanted = 0;
    if (state == State::Gliding) {
        const GliderController& glider = *player.glider;
        wanted = MarlokMath::NormalizeRangeValues(glider.currentVelocityScale,
                                                  glider.minForwardSpeedScale,
                                                  glider.maxForwardSpeedScale, zoom.min, zoom.max);
    } else {
        const PlayerPhysicsData& physics = player.PlayerPhysics();
        wanted = MarlokMath::NormalizeRangeValues(player.GetCurrentVelocityMagnitude(),
                                                  physics.minMagnitude, physics.maxMagnitude,
                                                  inWater ? data.minWaterVelocityFOV : zoom.min,
                                                  inWater ? data.maxWaterVelocityFOV : zoom.max);
    }
    return std::clamp(wanted, zoom.min, zoom.max);
}

// In each state the view widens and narrows with speed no faster than that state allows, stays
// within its limits, and keeps up with what the speed asks for. Water sections take their own
// range within those limits.
TEST_F(RunCamera, TheViewFollowsTheSpeedAtEachStatesRates) {
    struct Case {
        State state;
        bool inWater;
    };
    CameraController& rig = *CameraController::instance;
    const Camera& camera = *rig.myCamera;
    for (const Case& test : {Case{State::Tumble, false}, Case{State::Tumble, true},
                             Case{State::Tucking, false}, Case{State::Gliding, false}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(test.state) << test.inWater);
        const bool tuck = test.state == State::Tucking;
        Hold(tuck, tuck);
        if (test.state == State::Gliding) {
            // High above the track, so that no mound or prop of the sections below ends the glide.
            ThrowClear(FORWARD * 30.0f);
            SwitchOn(AbilityType::Glider);
        }
        ASSERT_TRUE(RunUntil([&] { return rig.currentState == test.state; }, 0.5f));
        const Zoom zoom = ZoomOf(test.state);
        for (int frame = 0; frame < 120; ++frame) {
            WorldBuilder::instance->ForEachActiveSection([&](WorldSection* section) {
                if (auto* track = dynamic_cast<BraskenWorldSection*>(section)) {
                    track->isWaterSection = test.inWater;
                }
            });
            const float before = camera.fieldOfView;
            Frames();
            ASSERT_EQ(rig.currentState, test.state) << frame;
            const float change = camera.fieldOfView - before;
            ASSERT_LE(change, zoom.widen * FRAME_SECONDS + 1e-3f) << frame;
            ASSERT_GE(change, -zoom.narrow * FRAME_SECONDS - 1e-3f) << frame;
            // Short of the wanted view it moves at the full rate; otherwise it takes it.
            const float wanted = WantedView(*player, test.state, test.inWater);
            const float reached = std::clamp(wanted, before - zoom.narrow * FRAME_SECONDS,
                                             before + zoom.widen * FRAME_SECONDS);
            ASSERT_NEAR(camera.fieldOfView, std::clamp(reached, zoom.min, zoom.max), 1e-2f)
                << frame;
        }
        if (test.inWater) {
            const CameraDynamicsData& data = CameraDynamicsData::Get();
            EXPECT_GE(camera.fieldOfView, data.minWaterVelocityFOV - 3);
            EXPECT_LE(camera.fieldOfView, data.maxWaterVelocityFOV + 3);
        }
    }
}

// Near the ground the view tilts by the ground's pitch, less with height, and no faster than its
// limit; far above it the tilt eases away.
TEST_F(RunCamera, TheViewTiltsNearTheGroundAtALimitedPace) {
    const CameraDynamicsData& data = CameraDynamicsData::Get();
    const SceneObject& lens = *CameraController::instance->myCamera->Object();
    const auto pitch = [&] { return DeltaAngle(0, ToEuler(lens.LocalRotation()).x); };
    const Driver& doll = *player->player;
    for (const bool airborne : {false, true}) {
        if (airborne) ThrowClear({0, 0, 20});
        for (int frame = 0; frame < 120; ++frame) {
            const float before = pitch();
            Frames();
            ASSERT_LE(std::abs(pitch() - before),
                      data.nearGroundMaxPitchSpeed * FRAME_SECONDS + 1e-2f)
                << frame;
        }
        const float ground = doll.groundLayer == Layers::Find("Water") ? data.nearGroundWaterPitch
                                                                       : data.nearGroundPitch;
        const float wanted = ground * (1 - Clamp01(doll.groundDistance / data.nearGroundProximity));
        EXPECT_NEAR(pitch(), wanted, 1.5f) << airborne;
        if (airborne) {
            EXPECT_NEAR(pitch(), 0, 0.1f);
        }
    }
}

// A boulder between the camera and the doll fades away while the doll lives. Once it is dead, the
// boulder is see-through while it stays in the way, unless it is so near the camera that it would
// fill the view; it is solid again, with its own material, once it has moved on.
TEST_F(RunCamera, TheDollIsSeenThroughWhatStandsInTheWay) {
    SceneObject& eye = *CameraController::instance->myCamera->Object();
    SightClearer& clearer = *eye.Require<SightClearer>();
    SceneObject* boulder = Spawn(R"({"layer": "Obstacle", "SphereCollider": {"radius": 1.5},
        "children": [{"name": "Model", "MeshRenderer": {"mesh": "Models/Boulder",
                                                         "material": "Materials/Shiny"}}]})");
    Renderer* model = boulder->Require<Renderer>("Model");
    const std::shared_ptr<Material> own = model->SharedMaterial();
    const auto alpha = [&] { return model->SharedMaterial()->GetColor(Material::MAIN_COLOR).a; };
    const auto inTheWay = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            boulder->SetPosition(Lerp(eye.Position(), Position(), 0.4f));
            // Once the doll has slid on, two metres in front of the camera.
            if (player->dead) {
                boulder->SetPosition(eye.Position() +
                                     glm::normalize(Position() - eye.Position()) * 2.0f);
            }
            Frames();
        }
    };
    inTheWay(30);
    ASSERT_TRUE(clearer.Clears(model));
    EXPECT_EQ(alpha(), 0);

    player->KillPlayer(DeathType::KnockedOut);
    inTheWay(60);
    EXPECT_EQ(alpha(), 0);
    clearer.nearDistance = 0;
    inTheWay(60);
    ASSERT_TRUE(clearer.Clears(model));
    EXPECT_EQ(model->SharedMaterial()->blend, Material::Blend::Alpha);
    EXPECT_NEAR(alpha(), clearer.clearedAlpha, 1e-3f);

    boulder->SetPosition(eye.Position() + eye.Right() * 40.0f);
    Frames(60);
    EXPECT_FALSE(clearer.Clears(model));
    EXPECT_EQ(model->SharedMaterial(), own);
}

// The flow runs on over a doll that died in it, and past the camera's vantage point: the camera
// keeps above it, looking on from outside.
TEST_F(RunCamera, WatchesADeathInTheLavaFromAboveTheFlow) {
    const SceneObject& eye = *CameraController::instance->myCamera->Object();
    player->KillPlayer(DeathType::Lava);
    bool passed = false;
    for (int frame = 0; frame < 900 && LavaFlowManager::instance->IsEnabled(); ++frame) {
        Frames();
        const Vec3 at = eye.Position();
        const auto lava = Physics::Raycast(at + UP * 60.0f, -UP, 60, LayerMask::Of({"Hazard"}));
        ASSERT_FALSE(lava) << "under the lava in frame " << frame << " at " << at.y;
        passed = passed || LavaFlowManager::instance->lavaZDistFromPlayer < 0;
    }
    EXPECT_TRUE(passed);
}

class CameraAfterDeath : public RunTest, public testing::WithParamInterface<DeathType> {};

// Lava, drowning and tornadoes cut to a vantage point that stays; a pit freezes the view's
// direction; any other death freezes the camera's goal, which the passing lava can only lift.
TEST_P(CameraAfterDeath, HoldsItsGroundAsTheDeathAsks) {
    const DeathType death = GetParam();
    const CameraDynamicsData& data = CameraDynamicsData::Get();
    const SceneObject& rig = *CameraController::instance->Object();
    const Camera& camera = *CameraController::instance->myCamera;
    player->KillPlayer(death);
    Frames(30);
    const Vec3 place = rig.Position();
    const Vec3 facing = rig.Forward();
    for (int frame = 0; frame < 120; ++frame) {
        Frames();
        switch (death) {
            case DeathType::Lava:
            case DeathType::Drowned:
            case DeathType::Tornado:
                ASSERT_EQ(Vec2(rig.Position().x, rig.Position().z), Vec2(place.x, place.z));
                ASSERT_GE(camera.fieldOfView, data.actionFovMin);
                ASSERT_LE(camera.fieldOfView, data.actionFovMax);
                break;
            case DeathType::Pit: ASSERT_LT(Angle(rig.Forward(), facing), 1) << frame; break;
            default: {
                // Only the flow passing beneath may lift it.
                const float drift =
                    glm::distance(Vec2(rig.Position().x, rig.Position().z), Vec2(place.x, place.z));
                ASSERT_LT(drift, 0.05f) << frame;
                ASSERT_GT(rig.Position().y, place.y - 0.05f) << frame;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Deaths, CameraAfterDeath,
                         testing::Values(DeathType::Lava, DeathType::Drowned, DeathType::Tornado,
                                         DeathType::Pit, DeathType::Impaled));

}  // namespace
}  // namespace kerfu
