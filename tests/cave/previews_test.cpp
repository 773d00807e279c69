/*
 * Checks the item previews and the pivots that turn under drags and fingers. Some tests enter the
 * real game and find its objects by path, while others spawn a small scene from JSON with just the
 * components they need. Scales, angles and counts of covered pixels stand in for looking at the
 * picture.
 */
#include "core/save/game_data.h"
#include "engine/canvas/sprite.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/window/screen.h"
#include "gameplay/logic/scene_switches.h"
#include "screens/frontend/preview/item_preview_system.h"
#include "screens/frontend/preview/pivots.h"
#include "screens/frontend/wheel/prize_wheel_screen.h"
#include "support/cave_test.h"
#include "ui/screens/popup_dialog.h"

namespace kerfu {
namespace {

using Previews = CaveTest;

// Counts the pixels whose alpha is above zero, so the number measures the item alone only if the
// camera clears to a transparent ground.
int CoveredPixels(const Texture& picture) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) count += picture.GetPixel(x, y).a > 0;
    }
    return count;
}

TEST_F(Previews, AGliderOnShowKeepsItsSizeAndACostumePartTheSizeItHas) {
    GameData::AddPresentCoins(500);
    Enter();
    Click("PrizeWheelButton");
    Scenes::FindFirst<PrizeWheelScreen>()
        ->Object()
        ->GetInChildren<PopupDialog>(Search::IncludeInactive)
        ->Show();
    auto* system = Scenes::Find("Canvas/WheelPreview")->Require<ItemPreviewSystem>();
    system->ShowGliderPreview(0);
    SceneObject* glider = Scenes::Find("SpawnPoint/Glider");
    ASSERT_TRUE(glider);
    // The scale is spoilt on purpose: a frame later it must be 0.64 again, which a scale set once
    // at spawning would not give.
    glider->SetLocalScale(Vec3(3));
    Frames();
    EXPECT_FLOAT_EQ(glider->LocalScale().x, 0.64f);

    system->RenderCostumePart(0, CostumeLocation::Head);
    SceneObject* head = Scenes::Find("SpawnPoint/Head");
    ASSERT_TRUE(head);
    // On a costume part the scaling component is present but disabled, so a scale written from
    // outside has to stay.
    EXPECT_FALSE(head->Require<TransformSetLocalScale>()->IsEnabled());
    head->SetLocalScale(Vec3(2));
    Frames();
    EXPECT_FLOAT_EQ(head->LocalScale().x, 2);
}

TEST_F(Previews, AnItemIsPhotographedOnAClearGroundAndItsObjectReused) {
    using enum ItemPreviewSystem::ItemType;
    // Much smaller than the 128 pixels asked for below, so a picture tied to the screen's size
    // would fail the width check.
    Screen::SetSize(16, 16);
    SceneObject* studio = Spawn(R"({"ItemPreviewSystem": {}, "children": [
        {"name": "Camera", "Camera": {"backgroundColor": "#00000000"},
         "children": [{"name": "Lights", "active": false, "Light": {}}]},
        {"name": "RenderPosition", "position": [0, 0, 8]},
        {"name": "Pool", "children": [{"CostumePreviewObject": {}}, {"GliderPreviewObject": {}}]}]})");
    ASSERT_TRUE(Engine::Draw());
    for (const auto& [type, index] : {std::pair(Costume, 1), {Glider, 1}, {Costume, 2}}) {
        const auto sprite = ItemPreviewSystem::instance->CreateItemSprite(type, index, 128);
        const Texture& picture = *sprite->texture;
        EXPECT_EQ(picture.width, 128);
        EXPECT_GT(CoveredPixels(picture), 1000);
        // Of 16384 pixels, between 1000 and 12288 may be covered: fewer would mean a missing item,
        // more a ground that is not clear.
        EXPECT_LT(CoveredPixels(picture), 128 * 128 * 3 / 4);
    }
    // The pool starts with two objects and three pictures add two, so one request reused an
    // object; a fresh one each time would make five.
    EXPECT_EQ(studio->Find("Pool")->ChildCount(), 4);
}

TEST_F(Previews, ADragTiltsWithinTheLimitsAndTwoFingersTwist) {
    Spawn(R"({"Canvas": {}, "UIRect": {},
              "children": [{"name": "DragRect", "UIRect": {"anchor": "Fill"}}]})");
    const SceneObject* tilted = Spawn(R"({"VerticalPivot": {}})");
    const SceneObject* twisted = Spawn(R"({"TwistRotate": {"rotationScale": 10}})");
    Drag({300, 50}, {300, 450}, 20);
    EXPECT_NEAR(Angle(tilted->Forward(), FORWARD), 30, 0.1);
    EXPECT_EQ(twisted->Rotation(), Quat());

    // The second finger is straight below the first, so the line between them stands at PI / 2,
    // and the rotationScale of 10 turns that into about 15.7.
    Input::Feed(FingerEvent{0, {300, 400}, true});
    Input::Feed(FingerEvent{1, {300, 100}, true});
    Frames();
    EXPECT_NEAR(ToEuler(twisted->Rotation()).z, 10 * PI / 2, 0.1);
}

TEST_F(Previews, TheDollTurnsUnderADragBesideItAtEveryScreenSize) {
    Enter();
    Click("ScreenTabs/Costume");
    const auto pivots = Scenes::FindAll<HorizontalPivot>();
    const SceneObject& doll = *(*std::ranges::find_if(pivots, [](const HorizontalPivot* pivot) {
                                   return pivot->Object()->Name() == "Pivot";
                               }))->Object();
    // Goes through DeltaAngle because the angle may wrap during the drag: from 350 to 10 is a turn
    // of 20, not of 340.
    const auto turnedBy = [&](Vec2 from, Vec2 to) {
        const float before = ToEuler(doll.LocalRotation()).y;
        Drag(from, to, 20);
        return std::abs(DeltaAngle(before, ToEuler(doll.LocalRotation()).y));
    };
    // Pixels from the bottom left, as shares of the screen: over the floor beside the doll, and
    // above the costume's panel, which the drag area leaves out.
    for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {2520, 1080}}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        RunFor(1);
        const Vec2 screen(width, height);
        EXPECT_GT(turnedBy(screen * Vec2(0.1f, 0.3f), screen * Vec2(0.4f, 0.3f)), 45);
        // Motion left over from the first drag has to die down, or it would count towards the next
        // one, which is allowed less than 2.
        RunFor(2);
        EXPECT_LT(turnedBy(screen * Vec2(0.7f, 0.75f), screen * Vec2(0.95f, 0.75f)), 2);
        RunFor(2);
    }
}

}  // namespace
}  // namespace kerfu
