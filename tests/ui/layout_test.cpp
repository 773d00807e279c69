/*
 * Compares the places and sizes that scaling, margins, layout groups and conversions give with
 * figures worked out by hand. Several rest on one number: a screen of 1920 by 1080 pixels gives
 * the canvas a scale of 1.5, so it is 1280 units wide and 30 pixels are 20 units.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/label.h"
#include "engine/render/camera.h"
#include "engine/window/screen.h"
#include "online/ads/banner_ad.h"
#include "support/ui_test.h"
#include "ui/layout/device_margin.h"
#include "ui/layout/marlok_canvas_scaler.h"
#include "ui/layout/rect_transform_extension.h"

namespace kerfu {
namespace {

using LayoutTest = UITest;

TEST(CanvasScaler, StepsWithTheScreensArea) {
    // The scales fit the root of the area ratio, rounded to a step. 2400 by 1080 has 2.81 times
    // the area of 1280 by 720, and the root 1.68 becomes 1.75; 1024 by 768 gives 0.92, which
    // becomes 0.875.
    for (const auto& [screen, scale] : {std::pair(Vec2(1920, 1080), 1.5f),
                                        {{2400, 1080}, 1.75f},
                                        {{1600, 720}, 1},
                                        {{960, 540}, 0.75f},
                                        {{1024, 768}, 0.875f}}) {
        EXPECT_EQ(MarlokCanvasScaler::ScaleFor(screen, {1280, 720}), scale);
    }
    EXPECT_EQ(MarlokCanvasScaler::ScaleFor({1280, 720}, {}), 1);
}

TEST_F(LayoutTest, MarginsFollowTheSafeAreaAndTheBannerWithoutAddingUp) {
    Screen::SetSize(1920, 1080);
    Screen::unsafeMargins = {30, 0, 0, 90};
    SceneObject* root =
        Spawn(R"({"template": "UI/Canvas", "DeviceMargin": {"background": "Band"}, "children": [
        {"name": "Band", "UIRect": {"anchor": "Fill"}}, {"name": "Page", "template": "UI/Screen"},
        {"name": "Corner", "UIRect": {"anchor": "BottomLeft"},
         "DeviceMarginElement": {"constraints": "Horizontal"}}]})");
    Frames();
    DeviceMargin::Refresh();
    const auto* page = root->Find<UIRect>("Page");
    EXPECT_THAT(page->OffsetMin(), IsAt(20, 0));
    EXPECT_THAT(page->OffsetMax(), IsAt(0, -60));
    EXPECT_FALSE(root->Find("Band")->IsActive());

    BannerAd::showing = true;
    BannerAd::onShow.Raise();
    // The left margin stays 20 and does not grow to 40 when the margins are worked out again; the
    // banner adds 100 at the bottom.
    EXPECT_THAT(page->OffsetMin(), IsAt(20, 100));
    EXPECT_THAT(root->Find<UIRect>("Band")->Size(), IsAt(1280, 100));
    // Only the horizontal margin applies to the corner, which is 100 wide and high: its right edge
    // moves to 120 while its top stays at 100 instead of rising to 200 with the banner.
    EXPECT_THAT(root->Find<UIRect>("Corner")->OffsetMax(), IsAt(120, 100));
}

TEST_F(LayoutTest, GridsAndCirclesPlaceTheirChildren) {
    SceneObject* grid = Add(R"({"UIRect": {"size": [320, 200]}, "DynamicGridLayoutGroup": {
        "constraint": "FixedColumnCount", "constraintCount": 3, "spacing": 10,
        "forceExpandWidth": true, "forceExpandHeight": true},
        "children": [{}, {}, {}, {"IgnoreLayout": {}}, {}, {}, {}, {}]})");
    SceneObject* circle = Add(R"({"UIRect": {}, "RadialLayoutGroup": {"alignToDirection": true},
                                  "children": [{}, {"active": false}, {}, {}, {}]})");
    Frames();
    // Child 3 is left out, so child 7 is the seventh in three columns and opens the third row.
    // Cells are (320 - 20) / 3 = 100 by (200 - 20) / 3 = 60, which puts its centre at -160 + 50
    // and 100 - 140 - 30.
    EXPECT_THAT(grid->Child(7)->Get<UIRect>()->Size(), IsAt(100, 60));
    EXPECT_THAT(grid->Child(7)->LocalPosition(), IsAt(-110, -70));
    EXPECT_THAT(circle->Child(2)->LocalPosition(), IsAt(50, 0));
    EXPECT_THAT(circle->Child(2)->Up(), IsAt(1, 0));
}

TEST_F(LayoutTest, ConvertsBetweenWorldCanvasAndScreen) {
    Screen::SetSize(1920, 1080);
    const auto* camera = Spawn(R"({"Camera": {"fieldOfView": 90}})")->Get<Camera>();
    SceneObject* corner = Add(R"({"UIRect": {"anchor": "TopLeft", "at": [10, -20]},
                                  "AspectRatioScaler": {"enabled": false, "maximumScale": 2}})");
    Frames();
    EXPECT_EQ(RectTransformExtension::GetScreenRect(*corner->Get<UIRect>(), *canvas->Get<Canvas>()),
              (Rect{15, 30, 150, 150}));
    // With a field of view of 90 degrees, half the view is 10 high at depth 10. A point 5 up is
    // halfway there, and half of the canvas's 360 is 180.
    EXPECT_THAT(
        RectTransformExtension::WorldToCanvasPosition(*canvas->Get<UIRect>(), *camera, {5, 5, 10}),
        IsAt(180, 180));
    corner->Get<AspectRatioScaler>()->OnUpdate();
    EXPECT_THAT(corner->LocalScale(), IsAt(1.445f, 1.445f));
}

TEST_F(LayoutTest, TheKitsTextsFitTheirLabelsAndTheScreenAtEveryShape) {
    Scenes::Load("UITest/Kit");
    for (const auto& [width, height] : {std::pair(1024, 768), {1280, 720}, {2520, 1080}}) {
        Screen::SetSize(width, height);
        RunFor(1);
        const Rect screen = Rect::FromCorners({}, Screen::Size());
        int shown = 0;
        for (Label* label : Scenes::FindAll<Label>()) {
            if (!label->IsActiveAndEnabled()) continue;
            ++shown;
            SCOPED_TRACE(label->Object()->Path() + " at " + std::to_string(width));
            EXPECT_TRUE(label->Fits());
            const bool scrolls = label->Object()->GetInParents<ScrollView>();
            EXPECT_TRUE(scrolls || screen.Contains(CenterOf(label->Object())));
        }
        // Without this a scene in which no label is active would pass.
        EXPECT_GT(shown, 5);
    }
}

}  // namespace
}  // namespace kerfu
