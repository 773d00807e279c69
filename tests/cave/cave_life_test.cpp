#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/window/screen.h"
#include "gameplay/spline/marlok_bezier_spline.h"
#include "gameplay/spline/marlok_spline_follower.h"
#include "support/cave_test.h"

namespace kerfu {
namespace {

TEST_F(CaveTest, TheBatCirclesUnderTheRoofAndSqueaksWhenTapped) {
    Enter();
    SceneObject* bat = Scenes::Find("BatFlight/Bat");
    ASSERT_TRUE(bat);
    const float lap = bat->Parent()->Require<MarlokBezierSpline>()->GetLength() /
                      bat->Require<MarlokSplineFollower>()->speed;
    const Vec3 start = bat->Position();
    float farthest = 0;
    for (float time = 0; time < lap; time += 0.25f) {
        RunFor(0.25f);
        farthest = std::max(farthest, glm::distance(bat->Position(), start));
        EXPECT_GT(bat->Position().y, 2.5f);
    }
    EXPECT_GT(farthest, 12) << "it crosses the cave";
    EXPECT_LT(glm::distance(bat->Position(), start), 0.7f) << "and comes round again";

    const auto onScreen = [&] {
        const Vec3 point = Camera::Main()->WorldToScreenPoint(bat->Position());
        return point.z > 0 && point.x > 100 && point.x < Screen::Size().x - 100 && point.y > 100 &&
               point.y < Screen::Size().y - 100;
    };
    ASSERT_TRUE(RunUntil(onScreen, lap));
    EXPECT_FALSE(bat->Require<SoundSource>("Squeak")->IsPlaying());
    const Vec2 point(Camera::Main()->WorldToScreenPoint(bat->Position()));
    Drag(point, point, 0);
    EXPECT_TRUE(bat->Require<SoundSource>("Squeak")->IsPlaying());

    // The dust keeps to the bat's place but not to its heading, and falls from under it.
    SceneObject* dust = Scenes::Find("BatFlight/Dust");
    ASSERT_TRUE(dust);
    const auto& motes = dust->Require<ParticleSystem>()->Particles();
    ASSERT_FALSE(motes.empty());
    for (const Particle& mote : motes) EXPECT_LT(mote.velocity.y, 0);
    RunFor(0.5f);
    EXPECT_LT(glm::distance(dust->Position(), bat->Position()), 0.01f);
    EXPECT_GT(glm::distance(dust->Position(), start), 0.5f);
    EXPECT_LT(glm::length(dust->Forward() + UP), 0.01f);
}

TEST_F(CaveTest, WaterDripsFromTheRoofIntoThePuddleOverAndOver) {
    Enter();
    SceneObject* crack = Scenes::Find("Seep/Crack");
    SceneObject* drop = Scenes::Find("Seep/Drop");
    SceneObject* puddle = Scenes::Find("Seep/Puddle");
    ASSERT_TRUE(crack && drop && puddle);
    // Each drop falls all the way to the puddle, then starts again from the crack.
    int drops = 0;
    float lowest = crack->Position().y;
    float last = drop->Position().y;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames();
        const float height = drop->Position().y;
        if (height > last + 1) {
            ++drops;
            EXPECT_LT(lowest, puddle->Position().y + 0.45f);
            EXPECT_NEAR(height, crack->Position().y, 0.2f);
            lowest = height;
        }
        lowest = std::min(lowest, height);
        last = height;
        EXPECT_GT(height, puddle->Position().y - 0.5f) << "it never falls through";
        EXPECT_LT(glm::distance(Vec2(drop->Position().x, drop->Position().z),
                                Vec2(crack->Position().x, crack->Position().z)),
                  0.05f);
    }
    EXPECT_GE(drops, 3);
}

TEST_F(CaveTest, TheViewOutOfTheMouthIsDrawnRecolouredForTheEvening) {
    Enter();
    SceneObject* view = Scenes::Find("Room/Outside");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->Require<MeshRenderer>()->IsEnabled());
    const auto* baked = view->Require<MeshRenderer>("Bake_Unlit");
    EXPECT_TRUE(baked->IsEnabled());
    EXPECT_EQ(baked->mesh->name, "Outside_Unlit");
}

TEST_F(CaveTest, TheMapsSheetsShowThePicturesNamedAfterThem) {
    Enter();
    // The two pictures differ in shape.
    for (const auto& [sheet, height] : {std::pair("Island", 384), std::pair("Summit", 295)}) {
        auto* renderer = Scenes::Find(std::string("Chart/Map/") + sheet)->Require<MeshRenderer>();
        ASSERT_TRUE(RunUntil([&] { return renderer->IsEnabled(); }, 2)) << sheet;
        const Texture& picture =
            *renderer->materials.at(0)->textures.at(Material::MAIN_TEXTURE).texture;
        EXPECT_EQ(picture.width, 384) << sheet;
        EXPECT_EQ(picture.height, height) << sheet;
    }
}

}  // namespace
}  // namespace kerfu
