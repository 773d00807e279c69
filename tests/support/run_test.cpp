/*
 * Brings the game to a live run before the test body starts, then gives the test ways to steer,
 * move and surround the doll. All the movers work through the player found at the end of the
 * constructor.
 */
#include "support/run_test.h"

#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/input/input.h"
#include "engine/window/screen.h"

namespace kerfu {

RunTest::RunTest() {
    GameManager::LoadGameData();
    // The flags are set before the scene loads, so that the run starts without tutorial or intro.
    GameData::SetFlag(GameData::GameFlag::ViewedHowToPlay);
    GameManager::bSkipToGame = GameManager::bSkipIntro = true;
    Scenes::Load(GameManager::MAIN_SCENE);
    EXPECT_TRUE(RunUntil(
        [] { return GameManager::instance && GameManager::instance->gameStartedAndIntroOver; }));
    player = PlayerController::instance;
}

void RunTest::Hold(bool left, bool right) {
    const Vec2 screen(Screen::Width(), Screen::Height());
    // Finger 0 is the left half and finger 1 the right. On a screen 1280 wide they touch at 384
    // and 896.
    Input::Feed(FingerEvent{0, screen * Vec2(0.3f, 0.5f), left});
    Input::Feed(FingerEvent{1, screen * Vec2(0.7f, 0.5f), right});
}

void RunTest::SwitchOn(AbilityType ability) {
    AbilityManager::SetAbilityActive(ability, true, 0, true);
}

void RunTest::Throw(const Vec3& position, const Vec3& velocity) const {
    player->playerXForm->SetPosition(position);
    player->player->SetKinematic(false, velocity);
}

void RunTest::ThrowClear(const Vec3& velocity) const {
    Throw(Position() + UP * 600.0f, velocity);
}

SceneObject* RunTest::SpawnAtDoll(std::string_view json) const {
    SceneObject* object = Spawn(json);
    object->SetPosition(Position());
    return object;
}

}  // namespace kerfu
