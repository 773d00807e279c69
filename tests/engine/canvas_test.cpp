/*
 * Drives the canvas from the outside: a test builds scene objects from JSON, changes the screen, a
 * property or the pointer, and then reads back rectangles, meshes, batches, pixels or events.
 * Pointer positions and CenterOf are in screen pixels with y pointing up, while a local position
 * is counted in canvas units from the middle of the parent. The expected numbers rest on a
 * starting screen of 1280 by 720, where one unit is one pixel. Layout, meshes and pixels are
 * brought up to date by Frames, SubmitOverlay and Engine::Draw, so the order of those calls before
 * a check matters.
 */
#include "engine/canvas/canvas.h"

#include <fmt/core.h>

#include "engine/assets/resources.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text/glyph_atlas.h"
#include "engine/canvas/text/utf8.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/window/screen.h"
#include "support/ui_test.h"

namespace kerfu {
namespace {

using CanvasTest = UITest;

// The copy is made before the resize, so original and clone must both track the new width, and
// Band must do so while inactive.
TEST_F(CanvasTest, RectanglesFollowTheScreenAlsoWhileHiddenOrCopied) {
    SceneObject* group = Add(R"({"children": [
        {"name": "Corner", "UIRect": {"anchor": "TopRight", "at": [-10, -20], "size": [100, 50]}},
        {"name": "Band", "active": false,
         "UIRect": {"anchor": "FillBottom", "size": [0, 80], "inset": [10, 0, 30, 0]}}]})");
    SceneObject* copy = Instantiate(group, canvas);
    Screen::SetSize(1600, 720);
    Frames();
    for (SceneObject* each : {group, copy}) {
        // The anchor pins the rectangle's own top right corner: 1600 - 10 - 100 / 2 = 1540 and 720
        // - 20 - 50 / 2 = 675.
        EXPECT_THAT(CenterOf(each->Find("Corner")), IsAt(1540, 675));
        // The insets take 10 on the left and 30 on the right, so 1600 - 40 = 1560. This has to be
        // read before SetActive, or the hidden case goes untested.
        EXPECT_THAT(each->Find<UIRect>("Band")->Size(), IsAt(1560, 80));
        each->Find("Band")->SetActive(true);
        // Unequal insets shift the middle to 10 + 1560 / 2 = 790 instead of 800.
        EXPECT_THAT(CenterOf(each->Find("Band")), IsAt(790, 40));
    }
}

TEST_F(CanvasTest, MovingTheObjectMovesTheAnchoredPosition) {
    SceneObject* object = Add(R"({"UIRect": {"anchor": "Left"}})");
    // The canvas's left edge lies at -640, so a local x of -600 is an anchored x of 40. The later
    // change of size must disturb neither value.
    object->SetLocalPosition({-600, 5, 0});
    object->Get<UIRect>()->SetSizeDelta({10, 10});
    EXPECT_THAT(object->Get<UIRect>()->AnchoredPosition(), IsAt(40, 5));
    EXPECT_THAT(object->LocalPosition(), IsAt(-600, 5));
}

TEST_F(CanvasTest, RowsShareRoomAndCloseGaps) {
    SceneObject* row = Add(R"({"UIRect": {"size": [400, 50]},
        "RowLayout": {"spacing": 10, "padding": 20}, "children": [
        {"UIRect": {"size": 40}}, {"LayoutElement": {"flexibleSize": 1}},
        {"LayoutElement": {"flexibleSize": 2}}]})");
    // Padding at both ends and two gaps leave 400 - 40 - 20 = 340. The fixed child takes 40, and
    // the remaining 300 is split 1 to 2 into 100 and 200. The height of 50 shows that padding
    // counts only along the row.
    EXPECT_THAT(row->Child(1)->Get<UIRect>()->Size(), IsAt(100, 50));
    // Counted from the row's middle, the last child spans -20 to 180, hence 80.
    EXPECT_THAT(row->Child(2)->LocalPosition(), IsAt(80, 0));
    // With both flexible children hidden, neither they nor their gaps may take up room, so the 40
    // units left over sit in the middle of the row.
    row->Child(1)->SetActive(false);
    row->Child(2)->SetActive(false);
    Frames();
    EXPECT_THAT(row->Child(0)->LocalPosition(), IsAt(0, 0));
}

TEST_F(CanvasTest, NestedColumnsGrowWithTheirTextInOneFrame) {
    SceneObject* panel =
        Add(R"({"UIRect": {"size": 200}, "ColumnLayout": {"fit": true, "padding": 5},
        "children": [{"UIRect": {"anchor": "FillTop"}, "ColumnLayout": {"fit": true},
                      "children": [{"Label": {"text": "One", "size": 30}}]}]})");
    // One line of size 30 is 36 high, and the outer padding adds 5 above and 5 below.
    EXPECT_THAT(panel->Get<UIRect>()->Size(), IsAt(200, 46));
    panel->GetInChildren<Label>()->SetText("Mountains tumbling downwards");
    // The new text wraps to three lines: 3 * 36 + 10 = 118. The height has to pass from label to
    // inner column to panel within this one call; a layout that moved up one level a frame would
    // fail here.
    Frames();
    EXPECT_THAT(panel->Get<UIRect>()->Size(), IsAt(200, 118));
}

TEST_F(CanvasTest, TextWrapsThenShrinksAndStaysInside) {
    auto* label = Add(R"({"UIRect": {"size": [200, 60]}, "Label": {"size": 40}})")->Get<Label>();
    // The samples cover a short text, a long word with no space to break at, accents and Cyrillic,
    // forced line breaks, and bytes that are not valid UTF-8, which must still give a mesh.
    for (const char* text : {"Hi", "Geschwindigkeitsrekord", "Déjà vu, ¿otra vez? Ещё раз",
                             "a\nb\nc", "\xff\xc3 broken"}) {
        label->SetText(text);
        EXPECT_TRUE(label->Fits()) << text;
        ASSERT_FALSE(label->GetMesh().vertices.empty());
        // Each quad has the field's margin around its glyph.
        const Vec2 limit = Vec2(100, 30) + 40 * Font::FIELD_REACH;
        for (const UIVertex& vertex : label->GetMesh().vertices) {
            EXPECT_TRUE(glm::all(glm::lessThan(glm::abs(Vec2(vertex.position)), limit))) << text;
        }
    }
    // Shrinking has a lower limit, so a text this long has to report that it does not fit.
    label->SetText(std::string(400, 'W'));
    EXPECT_FALSE(label->Fits());
    // The sharp s becomes two letters, so the result can hold more characters than the input.
    EXPECT_EQ(ToUpperUtf8("größe été ещё"), "GRÖSSE ÉTÉ ЕЩЁ");
    EXPECT_THROW(Add(R"({"Icon": {"name": "no-such-icon"}})"), ResourceError);
}

TEST_F(CanvasTest, TheGlyphAtlasGrowsWhenFullAndTextDrawnBeforeFollows) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    Texture& texture = atlas.GetTexture();
    auto* label =
        Add(R"({"UIRect": {"size": [300, 60]}, "Label": {"text": "Q", "size": 40}})")->Get<Label>();
    // Submitting comes first because that is when the mesh catches up with the atlas; reading
    // vertices alone could return coordinates from before a growth.
    const auto drawnUv = [&] {
        canvas->Get<Canvas>()->SubmitOverlay();
        return Vec2(label->GetMesh().vertices.at(0).uv0);
    };
    const Vec2 before = drawnUv();
    const Glyph q = Font::Named("text").Find(U'Q');
    // Kept as a copy, so these coordinates stay as they were when the atlas grows.
    const GlyphAtlas::Entry first = atlas.Find(q);
    // Taken in pixels now, while the height is still the old one. Growth changes a glyph's uv but
    // must leave this corner where it is.
    const Vec2 corner = first.uv.Min() * Vec2(GlyphAtlas::WIDTH, texture.height);
    // Looks among the texture's pending patches for one that starts at the given pixel, and
    // returns nothing if there is none. Rounding removes the float error from turning uv into
    // pixels.
    const auto fieldAt = [&](Vec2 at) {
        const auto found = std::ranges::find_if(texture.patches, [&](const Texture::Patch& p) {
            return Vec2(p.x, p.y) == glm::round(at);
        });
        return found == texture.patches.end() ? std::vector<uint8_t>() : found->pixels;
    };
    const std::vector<uint8_t> field = fieldAt(corner);
    ASSERT_FALSE(field.empty()) << "the device has yet to take the glyph";

    // Icons are the largest glyphs: fill the atlas with them until it grows.
    const int height = texture.height, growths = atlas.Growths();
    // The atlas is shared, so its height on entry is measured and not assumed; it must have room
    // left to double.
    ASSERT_LT(height, GlyphAtlas::FULL_HEIGHT);
    Font& icons = Font::Named("icons");
    // The bound ends the loop even if the atlas never grows, and the check of the height then
    // reports it.
    for (uint32_t index = 1; atlas.Growths() == growths && index < 2000; ++index) {
        atlas.Find({&icons, index});
    }
    ASSERT_EQ(texture.height, 2 * height);
    // The same pixel row in a texture twice as high has half the v: row 128 is 0.25 of 512 but
    // 0.125 of 1024. The width is unchanged, so u stays.
    EXPECT_EQ(atlas.Find(q).uv.Min(), first.uv.Min() * Vec2(1, 0.5f));
    EXPECT_EQ(fieldAt(corner), field) << "the glyph is rendered again where it was";
    EXPECT_EQ(drawnUv(), before * Vec2(1, 0.5f)) << "the label's mesh is built again";
}

TEST_F(CanvasTest, ATextsShadowIsItsInkMovedDownUnderIt) {
    // The reference: the shadow as the text all in ink, moved down by the shadow's drop, under
    // the same text without a shadow. However the layers are drawn, they must look so.
    Spawn(R"({"Camera": {"backgroundColor": "#3070a0"}})");
    // Draws the given labels alone and returns the screen. Later labels lie over earlier ones, so
    // the order of the list is the order of the layers.
    const auto screen = [&](std::initializer_list<std::string> labels) {
        std::vector<SceneObject*> added;
        for (const std::string& json : labels) added.push_back(Add(json));
        EXPECT_TRUE(Engine::Draw());
        // Hidden after the draw, so that the next picture does not contain them; the frame about
        // to be read is already finished.
        for (SceneObject* object : added) object->SetActive(false);
        return Graphics::ReadScreen();
    };
    const auto label = [](int at, const char* color, float shadow) {
        return fmt::format(R"({{"UIRect": {{"size": [600, 200], "at": [0, {}]}}, "Label": {{
            "text": "Gg8&", "size": 100, "color": "{}", "outline": 0.1, "shadow": {},
            "outlineColor": "#201030"}}}})",
                           at, color, shadow);
    };
    const auto seen = screen({label(0, "#ffd040", 0.08f)});
    // A shadow of 0.08 at size 100 drops 8 units, hence the label at -8. Its fill has the
    // outline's colour, which makes the whole shape one ink.
    const auto expected = screen({label(-8, "#201030", 0), label(0, "#ffd040", 0)});
    ASSERT_EQ(seen->width, expected->width);
    int drawn = 0, apart = 0;
    for (int y = 0; y < seen->height; ++y) {
        for (int x = 0; x < seen->width; ++x) {
            const Color32 a = seen->GetPixel(x, y), b = expected->GetPixel(x, y);
            // Counts reference pixels that differ from the background. Alpha is copied from the
            // pixel itself, so it cannot make a difference.
            drawn += b != Color32{0x30, 0x70, 0xa0, b.a};
            const int gap =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            apart += gap > 2;
        }
    }
    // Guards against two blank screens passing as equal.
    EXPECT_GT(drawn, 10000);
    EXPECT_EQ(apart, 0) << "pixels more than two levels of 255 apart";
}

TEST_F(CanvasTest, FilledImagesCoverTheirShare) {
    auto* image = Add(R"({"UIRect": {}, "Image": {}})")->Get<Image>();
    using enum Image::Fill;
    // An image is 100 by 100 by default. Left can take any share, but the sweeps use whole eighths
    // of a turn, where a square's share of area equals its share of angle.
    for (const auto& [fill, amount] :
         {std::pair(Left, 0.3f), {Clockwise, 0.75f}, {Anticlockwise, 0.125f}}) {
        image->fill = fill;
        image->SetFillAmount(amount);
        EXPECT_NEAR(CoveredArea(image->GetMesh()), amount * 100 * 100, 1);
    }
}

TEST_F(CanvasTest, PicturesAreHeldAtTheSizeTheyAreDrawnAtAndGrowWithTheWindow) {
    // A picture of 256 x 256, red on its left half and clear on its right.
    constexpr Color32 RED{255, 0, 0, 255};
    Texture made(256, 256);
    // Walks a block 128 wide and 256 high, so only the left half is painted.
    for (int i = 0; i < 256 * 128; ++i) made.SetPixel(i % 128, i / 128, RED);
    const auto picture = Texture::DecodeLater(made.EncodePng());
    SceneObject* object = Add(R"({"UIRect": {"size": 20}, "Image": {}})");
    object->Get<Image>()->SetSprite(Sprite::Of(picture));
    ASSERT_TRUE(Engine::Draw()) << "the device's surface takes the larger window's size";
    struct Case {
        glm::ivec2 screen;
        float size;
        int held;
    };
    // Half a pixel a unit on the small window, one on the large. While the device holds the
    // picture, it is only ever made again larger.
    for (const auto& [screen, size, held] : {
             // The size held is the drawn size with a fifth added, taken up to the next power of
             // two: 40 units at half scale are 20 pixels, 24 with the margin, so 32. The cases
             // build on each other: the fifth expects 128 only because the fourth left it so.
             Case{{640, 360}, 40, 32},  // 24 pixels with the margin
             {{640, 360}, 80, 64},
             {{640, 360}, 100, 64},    // 60
             {{1280, 720}, 100, 128},  // the window grows: 120
             {{640, 360}, 40, 128},
             {{1280, 720}, 120, 256},  // 144: whole
         }) {
        Screen::SetSize(screen.x, screen.y);
        object->Get<UIRect>()->SetSizeDelta(Vec2(size));
        // The new size need not arrive in the first frame, so several frames are run and drawn
        // before it is checked.
        for (int frame = 0; frame < 20; ++frame) {
            Frames();
            ASSERT_TRUE(Engine::Draw());
        }
        const std::string what = std::to_string(size) + " units on " + std::to_string(screen.x);
        EXPECT_EQ(gl::SizeOnDevice(*picture), glm::ivec2(held)) << what;
        const auto shot = Graphics::ReadScreen();
        const Vec2 middle = CenterOf(object);
        // A quarter of the drawn width, in pixels, reaches the middle of each half: 40 units at
        // half scale give 5 pixels either side of the centre.
        const float quarter = size * canvas->Get<Canvas>()->ScaleFactor() / 4;
        EXPECT_EQ(shot->GetPixel(RoundToInt(middle.x - quarter), RoundToInt(middle.y)), RED)
            << what;
        EXPECT_NE(shot->GetPixel(RoundToInt(middle.x + quarter), RoundToInt(middle.y)), RED)
            << what;
    }
    EXPECT_TRUE(picture->IsPacked()) << "made again from its file each time";
}

TEST_F(CanvasTest, ButtonsWithTheirTextsAndIconsShareOneBatch) {
    std::vector<SceneObject*> buttons;
    for (int i = 0; i < 5; ++i) {
        buttons.push_back(
            Add(R"({"template": "UI/Button", "overrides": {"Text": {"Label": {"text": "Go"}},
                    "Icon": {"active": true, "Icon": {"name": "play"}}}})"));
    }
    const auto indices = [&] {
        return canvas->Get<Canvas>()->SubmitOverlay()->list->indices.size();
    };
    // Background, icon and text of five buttons must all go into a single batch, although they
    // overlap at the same place.
    EXPECT_EQ(canvas->Get<Canvas>()->SubmitOverlay()->list->batches.size(), 1u);
    const size_t all = indices();
    buttons[0]->SetLocalScale({0, 1, 1});
    // The buttons are alike, so each adds a fifth of the indices and the division is exact.
    EXPECT_EQ(indices(), all / 5 * 4) << "a button squashed flat is left out";
}

TEST_F(CanvasTest, SoftGraphicsGoAheadOnlyWhereNothingSharpIsDrawnBefore) {
    // A bar across the top, then soft glows: along the bottom, over the bar, and along the bottom
    // again; then a sharp picture over the first glow.
    Add(R"({"UIRect": {"anchor": "FillTop", "size": [0, 100]}, "Image": {}})");
    Add(R"({"UIRect": {"anchor": "FillBottom", "size": [0, 200]}, "Image": {"soft": true}})");
    Add(R"({"UIRect": {"anchor": "Top", "size": 50}, "Image": {"soft": true}})");
    Add(R"({"UIRect": {"anchor": "FillBottom", "size": [0, 50]}, "Image": {"soft": true}})");
    Add(R"({"UIRect": {"anchor": "Bottom", "size": 40}, "Image": {}})");
    const DrawList& list = *canvas->Get<Canvas>()->SubmitOverlay()->list;
    std::vector<std::pair<bool, uint32_t>> batches;
    for (const DrawBatch& batch : list.batches) batches.emplace_back(batch.soft, batch.indexCount);
    // The glows over nothing sharp may go ahead of the rest, among themselves in their order.
    EXPECT_EQ(batches, (std::vector<std::pair<bool, uint32_t>>{
                           {false, 6}, {true, 6}, {false, 6}, {true, 6}, {false, 6}}));
    const Vec3 overTheBar = list.vertices[list.indices[list.batches[2].firstIndex]].position;
    EXPECT_GT(overTheBar.y, 0) << "the glow over the bar is drawn after it";
}

TEST_F(CanvasTest, PointersRespectOrderMasksAndGroups) {
    SceneObject* below = Add(R"({"UIRect": {"size": 400}, "Button": {}})");
    // The mask has the default size of 100, so its button of 300 can be hit only from 590 to 690
    // across.
    SceneObject* mask = Add(R"({"UIRect": {}, "ClipMask": {}, "CanvasGroup": {},
                                "children": [{"UIRect": {"size": 300}, "Button": {}}]})");
    // Lies on top of both buttons without a Button of its own, and must not keep clicks from them.
    Add(R"({"Image": {}})");
    std::string clicks;
    const auto low = below->Get<Button>()->onClick.Subscribe([&] { clicks += 'b'; });
    const auto high = mask->GetInChildren<Button>()->onClick.Subscribe([&] { clicks += 't'; });
    Click(Vec2(640, 360));
    // Inside the upper button's rectangle but outside the mask, so the click falls to the lower
    // one.
    Click(Vec2(740, 360));
    mask->Get<CanvasGroup>()->interactable = false;
    // A group that is not interactable still stops the pointer, so neither button adds a letter.
    Click(Vec2(640, 360));
    mask->Get<CanvasGroup>()->blocksPointer = false;
    // Once the group no longer blocks, the same point reaches the button below.
    Click(Vec2(640, 360));
    Finger({640, 360});
    // Let go far from where it was pressed, so no click is added.
    Finger({10, 10}, false);
    EXPECT_EQ(clicks, "tbb");
}

TEST_F(CanvasTest, CameraAndWorldCanvasesAreHitThroughTheirCamera) {
    Spawn(R"({"position": [3, 4, 5], "rotation": [0, 90, 0], "Camera": {}})");
    SceneObject* inView = Spawn(R"({"Canvas": {"mode": "Camera", "planeDistance": 7},
        "children": [{"UIRect": {"anchor": "TopLeft"}, "Button": {}}]})");
    // Ten units straight ahead of the camera, which looks along +x after its turn of 90 degrees.
    // At a scale of 0.01 the sign is 2 units high.
    SceneObject* sign = Spawn(R"({"position": [13, 4, 5], "rotation": [0, 70, 0], "scale": 0.01,
        "UIRect": {"size": 200}, "Canvas": {"mode": "World"}, "Button": {}})");
    Frames();
    // The button fills the top left 100 pixels, whatever the plane's distance. The points at 95
    // and 105 lie either side of its right edge.
    EXPECT_EQ(Canvas::HitTest({95, 625}), inView->Child(0));
    EXPECT_EQ(Canvas::HitTest({105, 625}), nullptr);
    // The sign's top edge falls between 55 and 70 pixels above the middle of the screen. Its own
    // turn does not change the height along this centre line.
    EXPECT_EQ(Canvas::HitTest({640, 415}), sign);
    EXPECT_EQ(Canvas::HitTest({640, 430}), nullptr);
}

TEST_F(CanvasTest, AButtonMayDestroyItsCanvasFromItsOwnClick) {
    SceneObject* button = Add(R"({"template": "UI/Button"})");
    // A handle turns false once its object is gone, so it can be asked after the canvas is
    // destroyed.
    const Handle<SceneObject> watched = canvas;
    const auto click = button->Get<Button>()->onClick.Subscribe([&] { canvas->Destroy(); });
    Click(button);
    // Clicks where the button stood; the pointer code must not hold on to the destroyed target.
    Click(Vec2(640, 360));
    EXPECT_FALSE(watched);
}

TEST_F(CanvasTest, TogglesAndSlidersReportChanges) {
    SceneObject* toggle = Add(R"({"template": "UI/Toggle", "UIRect": {"at": [0, 200]},
                                  "Toggle": {"onValueChanged": "Lamp:SetActive"},
                                  "children": [{"name": "Lamp", "active": false}]})");
    // One click has to pass the new value, true, to Lamp and also swap the toggle's own On and Off
    // marks.
    Click(toggle);
    EXPECT_TRUE(toggle->Find("Lamp")->IsActive() && toggle->Find("On")->IsActive());
    EXPECT_FALSE(toggle->Find("Off")->IsActive());

    SceneObject* slider =
        Add(R"({"template": "UI/Slider", "Slider": {"max": 99, "wholeNumbers": true}})");
    std::vector<float> values;
    const auto change = slider->Get<Slider>()->onValueChanged.Subscribe(
        [&](float value) { values.push_back(value); });
    // The middle, 640, stands for 49.5. Both 641 and 642 round to 50, so the second reports
    // nothing, and 2000 is far past the rail and is held at 99.
    for (const float x : {641.0f, 642.0f, 2000.0f}) Mouse({x, 360});
    EXPECT_THAT(values, testing::ElementsAre(50, 99));
    EXPECT_THAT(CenterOf(slider->Find("Rail/Handle")), IsAt(828, 360));
}

TEST_F(CanvasTest, ScrollingFlingsSpringsBackAndClicksNoRow) {
    // The row's button switches itself off when clicked, which makes a stray click visible at the
    // end.
    SceneObject* list = Add(R"({"template": "UI/ScrollView", "overrides": {"Viewport/Content": {
        "children": [{"UIRect": {"size": 900}, "Button": {"onClick": {"call": "SetActive", "with": false}}}]}}})");
    auto* view = list->Get<ScrollView>();
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 1);
    // Ten steps upwards with the button held, then a release while still moving, which gives the
    // fling its speed.
    for (float y = 200; y < 500; y += 30) Mouse({640, y});
    Mouse({640, 500}, false);
    const float atRelease = view->NormalizedPosition().y;
    EXPECT_THAT(atRelease, testing::AllOf(testing::Lt(0.7f), testing::Gt(0.3f)));
    // Time for the fling to run to the end of the content, where the position is 0, and for any
    // overshoot to spring back.
    RunFor(3);
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 0.002f);
    // Still found, so the drag was not taken for a click on the row.
    EXPECT_TRUE(list->GetInChildren<Button>());
}

}  // namespace
}  // namespace kerfu
