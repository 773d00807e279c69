/*
 * Drives the cave through mouse input, as a player would, and reads back what is visible. `Enter`
 * has to come before the clicks, and `Click` is built on `Drag`, waiting first for its target and
 * afterwards for the screen to settle.
 */
#include "support/cave_test.h"

#include "core/brasken_global.h"
#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/base/time.h"
#include "engine/canvas/label.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "online/ads/ad_mediation.h"
#include "playtest/on_screen.h"

namespace kerfu {

CaveTest::CaveTest() {
    GameManager::LoadGameData();
    GameData::SetFlag(GameData::GameFlag::ViewedHowToPlay);
}

void CaveTest::Enter() {
    BraskenGlobal::Create();
    // The global object has to exist before the mediation can be added to it.
    Global::instance->Object()->Add<AdMediation>();
    RunFor(2);
    Scenes::Load(GameManager::CAVE_SCENE);
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentIndex() == GameManager::CAVE_SCENE; }));
    RunFor(1);
}

void CaveTest::Restart(std::chrono::seconds away) {
    // Shut down first, so that the skipped time passes with the game closed, and only then is the
    // save read back.
    Engine::Shutdown();
    Time::Skip(away);
    ASSERT_TRUE(GameData::Load());
    Enter();
}

void CaveTest::StartRun() {
    Click("ScreenTabs/Start");
    Click("Action/Button");
    ASSERT_TRUE(RunUntil([] {
        return Scenes::CurrentIndex() == GameManager::MAIN_SCENE &&
               GameManager::instance->gameStartedAndIntroOver;
    }));
}

void CaveTest::Click(const std::string& path) {
    ASSERT_TRUE(RunUntil([&] { return Shows(path); }, 10)) << path << " can't be clicked";
    const Vec2 point = playtest::ScreenCenter(*playtest::FindClickable(path));
    // With 0 frames the loop in `Drag` never runs, so this is a press and release on one spot, and
    // nothing is divided by zero.
    Drag(point, point, 0);
    RunFor(1);
}

void CaveTest::Drag(Vec2 from, Vec2 to, int frames) {
    Input::Feed(MouseMoveEvent{from});
    Input::Feed(KeyEvent{Key::MouseLeft, true});
    Frames();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Feed(MouseMoveEvent{Lerp(from, to, static_cast<float>(frame) / frames)});
        Frames();
    }
    Input::Feed(KeyEvent{Key::MouseLeft, false});
    Frames();
}

bool CaveTest::Shows(const std::string& path) {
    return playtest::FindClickable(path) != nullptr;
}

std::vector<std::string> CaveTest::Texts() {
    std::vector<std::string> texts;
    for (const Label* label : playtest::VisibleLabels()) texts.push_back(label->Text());
    return texts;
}

}  // namespace kerfu
