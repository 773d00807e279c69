/*
 * Enters the cave and checks its scenery: the bat's flight and its answer to a tap, the baked view
 * outside, and the pictures on the map. Moving or late things are awaited in game time with a
 * limit, so a failure ends the wait rather than hanging.
 */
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
    // Seconds for one round: the path's length over the speed, so 30 units at 3 a second take 10.
    const float lap = bat->Parent()->Require<MarlokBezierSpline>()->GetLength() /
                      bat->Require<MarlokSplineFollower>()->speed;
    const Vec3 start = bat->Position();
    float farthest = 0;
    // Quarter-second steps may overrun the lap, which is why the return below has a tolerance: a
    // lap of 10.1 s runs 41 steps, or 10.25 s.
    for (float time = 0; time < lap; time += 0.25f) {
        RunFor(0.25f);
        farthest = std::max(farthest, glm::distance(bat->Position(), start));
        EXPECT_GT(bat->Position().y, 2.5f);
    }
    EXPECT_GT(farthest, 12) << "it crosses the cave";
    EXPECT_LT(glm::distance(bat->Position(), start), 0.7f) << "and comes round again";

    const auto onScreen = [&] {
        const Vec3 point = Camera::Main()->WorldToScreenPoint(bat->Position());
        // A point behind the camera can project inside the screen too, hence the test of z. The
        // margin of 100 keeps the tap off the edges.
        return point.z > 0 && point.x > 100 && point.x < Screen::Size().x - 100 && point.y > 100 &&
               point.y < Screen::Size().y - 100;
    };
    // One lap takes the bat past every point of its path, so waiting longer would show nothing
    // new.
    ASSERT_TRUE(RunUntil(onScreen, lap));
    EXPECT_FALSE(bat->Require<SoundSource>("Squeak")->IsPlaying());
    // Read after the wait, since the bat has moved on meanwhile.
    const Vec2 point(Camera::Main()->WorldToScreenPoint(bat->Position()));
    // A drag that ends where it began, in no time, is a tap.
    Drag(point, point, 0);
    EXPECT_TRUE(bat->Require<SoundSource>("Squeak")->IsPlaying());
    EXPECT_FALSE(bat->Require<ParticleSystem>("Dust")->Particles().empty());
}

TEST_F(CaveTest, TheViewOutOfTheMouthIsDrawnRecolouredForTheEvening) {
    Enter();
    SceneObject* view = Scenes::Find("Room/Outside");
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->Require<MeshRenderer>()->IsEnabled());
    // The object's own renderer is off, and this child draws the view in its place.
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
        // Both are 384 wide, so only the height would reveal swapped pictures.
        EXPECT_EQ(picture.height, height) << sheet;
    }
}

}  // namespace
}  // namespace kerfu
