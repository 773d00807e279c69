#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "support/game_test.h"

namespace kerfu {

/// A game with the app-wide object, an event system and an empty 1280 x 720 canvas.
class UITest : public GameTest {
public:
    UITest();

    /// Spawns on the canvas, and lays out.
    SceneObject* Add(std::string_view json);

    static Vec2 CenterOf(const SceneObject* object);
    static float CoveredArea(const UIMesh& mesh);
    static void Click(Vec2 point);
    static void Click(const SceneObject* object) { Click(CenterOf(object)); }
    /// Puts the finger down, moves it, or lifts it, and lets a frame pass. Fingers work the
    /// interface through the touch module, which drags nothing.
    static void Finger(Vec2 point, bool down = true);
    /// The same with the mouse's left button, which the standalone module serves.
    static void Mouse(Vec2 point, bool down = true);

    /// Adds a file to the packaged resources.
    void AddResource(const std::string& file, std::string_view text);

    SceneObject* canvas;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

}  // namespace kerfu
