/*
 * Sets up a canvas that tests fill from JSON, and feeds pointer events to it in canvas
 * coordinates. Add lays out at once, so positions and meshes can be read without a frame passing.
 * Resources are looked up in a folder of the test's profile as well, which AddResource writes to.
 */
#include "support/ui_test.h"

#include "core/brasken_global.h"
#include "core/game_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"

namespace kerfu {

UITest::UITest() {
    Resources::AddRoot(profile.Path() / "resources");
    GameManager::LoadGameData();
    BraskenGlobal::Create();
    Spawn(R"({"template": "UI/EventSystem"})");
    canvas = Spawn(R"({"template": "UI/Canvas"})");
}

SceneObject* UITest::Add(std::string_view json) {
    SceneObject* object = Spawn(json, canvas);
    Canvas::UpdateAll();
    return object;
}

Vec2 UITest::CenterOf(const SceneObject* object) {
    return object->TransformPoint({UIRect::AreaOf(object).Center(), 0});
}

float UITest::CoveredArea(const UIMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Half the cross product of two sides, whatever the winding. Triangles that overlap count
        // twice.
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

void UITest::Click(Vec2 point) {
    Input::Feed(MouseMoveEvent{point});
    Press(Key::MouseLeft);
}

void UITest::Finger(Vec2 point, bool down) {
    Input::Feed(FingerEvent{0, point, down});
    Frames();
}

void UITest::Mouse(Vec2 point, bool down) {
    Input::Feed(MouseMoveEvent{point});
    // The button is fed only when its state changes, so a second call with the button down is a
    // drag and not another press.
    if (down != Input::IsHeld(Key::MouseLeft)) Input::Feed(KeyEvent{Key::MouseLeft, down});
    Frames();
}

void UITest::AddResource(const std::string& file, std::string_view text) {
    const auto path = profile.Path() / "resources" / file;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(WriteFile(path, AsBytes(text)));
}

}  // namespace kerfu
