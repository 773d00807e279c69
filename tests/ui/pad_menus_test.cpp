/*
 * Plays from the cave into a run and back with nothing but a virtual pad, checking the selection
 * along the way. Each press acts on what the earlier ones left selected, so their order matters.
 */
#include "core/game_manager.h"
#include "engine/scene/scene_object.h"
#include "support/cave_test.h"
#include "support/virtual_pad.h"
#include "ui/input/gamepad.h"

namespace kerfu {
namespace {

std::string Selected() {
    const SceneObject* selected = Gamepad::GetCurrentlySelected();
    return selected ? selected->Name() : "";
}

using PadMenusTest = CaveTest;

TEST_F(PadMenusTest, APadAloneGoesFromTheCaveIntoARunAndBackThroughThePauseMenu) {
    VirtualPad pad;
    Enter();
    pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Gamepad::GetCurrentlySelected()->Path(),
              "Canvas/HudManager/HomeScreen/Action/Button");
    pad.Tap(SDL_CONTROLLER_BUTTON_A);
    // The press of B below is meant for a run whose intro is over. Without one the later steps
    // would say nothing, so a failure ends the test.
    ASSERT_TRUE(RunUntil([] {
        return Scenes::CurrentIndex() == GameManager::MAIN_SCENE &&
               GameManager::instance->gameStartedAndIntroOver;
    }));

    pad.Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(GameManager::paused);
    EXPECT_EQ(Selected(), "Resume");
    // The wide button leads to the row right under it.
    pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(Selected(), "Restart");
    pad.Tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Selected(), "ToCave");
    pad.Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentIndex() == GameManager::CAVE_SCENE; }));
}

}  // namespace
}  // namespace kerfu
