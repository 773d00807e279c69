#include "engine/canvas/sprite.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/window/screen.h"
#include "screens/frontend/preview/item_preview_system.h"
#include "support/cave_test.h"

namespace kerfu {
namespace {

using Previews = CaveTest;

int CoveredPixels(const Texture& picture) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) count += picture.GetPixel(x, y).a > 0;
    }
    return count;
}

TEST_F(Previews, AnItemIsPhotographedOnAClearGroundAndItsObjectReused) {
    using enum ItemPreviewSystem::ItemType;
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
        EXPECT_LT(CoveredPixels(picture), 128 * 128 * 3 / 4);
    }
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

    Input::Feed(FingerEvent{0, {300, 400}, true});
    Input::Feed(FingerEvent{1, {300, 100}, true});
    Frames();
    EXPECT_NEAR(ToEuler(twisted->Rotation()).z, 10 * PI / 2, 0.1);
}

}  // namespace
}  // namespace kerfu
