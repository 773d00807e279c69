// What dresses the shipped track and the run scene, seen at work in the run scene itself.

#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "gameplay/ambient/material_scrolling.h"
#include "gameplay/audio/collision_sound.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/player_controller.h"
#include "world/world_test.h"

namespace kerfu {
namespace {

using TrackDressingTest = OneSectionTest;

Vec2 OffsetOf(SceneObject& object) {
    return object.Require<Renderer>()->SharedMaterial()->GetTextureOffset(Material::MAIN_TEXTURE);
}

/// How far a texture moved, in texture widths, whether or not it wrapped round on the way.
Vec2 Moved(Vec2 from, Vec2 to) {
    const Vec2 step = to - from;
    return step - glm::round(step);
}

struct Flow {
    std::string section;
    std::string fluid;
    int shared;
    float rate;
};

void PrintTo(const Flow& flow, std::ostream* out) {
    *out << flow.section << " " << flow.fluid;
}

class FluidsTest : public TrackDressingTest, public testing::WithParamInterface<Flow> {};

TEST_P(FluidsTest, FlowDownhillOnTheSharedMaterial) {
    const Flow& flow = GetParam();
    Ride(flow.section);
    SceneObject& fluid = InFirst(flow.fluid);
    const auto material = MaterialScrollController::instance->GetMaterial(flow.shared);
    ASSERT_TRUE(material);
    EXPECT_EQ(fluid.Require<Renderer>()->SharedMaterial(), material);

    // Short enough that even the water moves less than half a texture.
    const float seconds = 0.25f;
    const Vec2 before = OffsetOf(fluid);
    RunFor(seconds);
    const Vec2 moved = Moved(before, OffsetOf(fluid));
    EXPECT_NEAR(moved.y, -flow.rate * seconds, 0.005f);
    EXPECT_EQ(moved.x, 0);
}

INSTANTIATE_TEST_SUITE_P(, FluidsTest,
                         testing::Values(Flow{"LavaPools", "Fluids/Lava", 0, 0.1f},
                                         Flow{"LavaPools", "Fluids/Streams", 0, 0.1f},
                                         Flow{"Rapids", "Fluids/Water", 1, 0.8f},
                                         Flow{"Rapids", "Fluids/Streams", 1, 0.8f}));

TEST_F(TrackDressingTest, TheChasingLavaCrawlsLikeThePools) {
    Ride("LavaPools", false);
    RunFor(3);
    const auto pieces = Scenes::Find("LavaFlow")->GetAllInChildren<MeshRenderer>();
    EXPECT_GT(pieces.size(), 3);
    for (const MeshRenderer* piece : pieces) {
        SCOPED_TRACE(piece->Object()->Name());
        EXPECT_EQ(piece->SharedMaterial(), MaterialScrollController::instance->GetMaterial(0));
    }
}

TEST_F(TrackDressingTest, TheIntroCameraZoomsInAsTheDollSailsOff) {
    GameManager::bSkipToGame = true;
    Scenes::Load(1);
    ASSERT_TRUE(RunUntil([] { return Scenes::Find("IntroCamera") != nullptr; }));
    const Camera& camera = *Scenes::Find("IntroCamera")->Require<Camera>();
    std::vector<float> seen;
    while (camera.Object()->IsActive()) {
        seen.push_back(camera.fieldOfView);
        Frames();
    }
    ASSERT_GT(seen.size(), 60);
    // Until the blend into the run camera takes over, a second in.
    const auto leap = std::span(seen).first(60);
    EXPECT_LT(std::ranges::min(leap), 48 - 5);
    EXPECT_GE(std::ranges::min(leap), 30);
    EXPECT_LE(std::ranges::max(leap), 54);
}

TEST_F(TrackDressingTest, ARumbleShakesTheRunCameraAndThuds) {
    Ride("Meadow");
    SceneObject& camera = *Scenes::Find("CameraController")->Require("GameCamera");
    // It takes over once the doll has leapt.
    ASSERT_TRUE(RunUntil([&] { return camera.IsActive(); }, 5));
    const SoundSource& thud = *Scenes::Find("Rumble")->Require<SoundSource>();
    ASSERT_EQ(camera.LocalPosition(), Vec3(0));
    Scenes::Find("Rumble")->SendMessage("SendAllMessages");
    EXPECT_TRUE(thud.IsPlaying());
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        widest = std::max(widest, glm::length(camera.LocalPosition()));
    }
    EXPECT_GT(widest, 0.1f);
    // The shake fades out over its time.
    RunFor(1);
    EXPECT_LT(glm::length(camera.LocalPosition()), 0.05f);
}

TEST_F(TrackDressingTest, MotesStayAroundTheRunCamera) {
    Ride("Meadow");
    RunFor(2);
    SceneObject& motes = *Scenes::Find("Motes");
    ParticleSystem& system = *motes.Require<ParticleSystem>();
    const Vec3 camera = Scenes::Find("CameraController")->Position();
    EXPECT_LT(glm::distance(motes.Position(), camera), 3);
    ASSERT_GT(system.Particles().size(), 20);
    for (const Particle& mote : system.Particles()) {
        const Vec3 off = glm::abs(mote.position - motes.Position());
        EXPECT_TRUE(glm::all(glm::lessThanEqual(off, system.boxSize * 0.5f + 0.01f)))
            << off.x << " " << off.y << " " << off.z;
    }
}

struct Knock {
    std::string section;
    std::string thing;
    /// From the thing to where the doll is thrown from.
    Vec3 approach;
};

void PrintTo(const Knock& knock, std::ostream* out) {
    *out << knock.section;
}

class KnocksTest : public TrackDressingTest, public testing::WithParamInterface<Knock> {};

TEST_P(KnocksTest, SoundAsHardAsTheDollHitsThem) {
    const Knock& knock = GetParam();
    Ride(knock.section);
    SceneObject& thing = InFirst(knock.thing);
    const CollisionSound* sounding = thing.GetInChildren<CollisionSound>();
    ASSERT_TRUE(sounding);
    const SoundSource& sound = *sounding->Object()->Require<SoundSource>();
    ASSERT_FALSE(sound.IsPlaying());

    PlayerController* player = PlayerController::instance;
    SceneObject* doll = player->player->Object();
    const Vec3 aim = sounding->Object()->Position();
    doll->SetPosition(doll->Position() + aim + knock.approach - player->playerXForm->Position());
    player->player->SetKinematic(false, -knock.approach * 4.0f);
    EXPECT_TRUE(RunUntil([&] { return sound.IsPlaying(); }, 2));
    EXPECT_GT(sound.volume, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(, KnocksTest,
                         testing::Values(Knock{"Fork", "Hazards/Obstacle", {0, 2, -8}},
                                         Knock{"Crushers", "Hazards/Roller", {0, 2, -5}}));

}  // namespace
}  // namespace kerfu
