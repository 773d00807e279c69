/*
 * Starts a run with the lesson pending and follows it from the recorded replay to the moment the
 * player takes over. `StartRun` sets the static flags before it loads the scene, and the tests
 * then watch the overlay, the replay manager and the live doll. A second test damages the lesson's
 * data and expects an ordinary recorded run instead.
 */
#include <filesystem>

#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/player_controller.h"
#include "replay/brasken_replay_manager.h"
#include "screens/run/tutorial/tutorial_controller.h"
#include "screens/run/tutorial/tutorial_screen.h"
#include "support/game_test.h"
#include "ui/screens/game_screen_manager.h"

namespace kerfu {
namespace {

using Manager = BraskenReplayManager;

/// A new player's first run scene, which the game has been told to open with the lesson.
class TutorialTest : public GameTest {
protected:
    void StartRun() {
        GameManager::LoadGameData();
        // Without this the how-to-play pages would open over the run once it passes 110 m.
        GameData::SetFlag(GameData::GameFlag::ViewedHowToPlay);
        GameManager::bSkipToGame = GameManager::bSkipIntro = true;
        TutorialController::bPendingTutorial = true;
        Scenes::Load(GameManager::MAIN_SCENE);
        ASSERT_TRUE(
            RunUntil([] { return GameManager::instance && GameManager::instance->gameStarted; }));
    }

    static SceneObject* Overlay() {
        return Scenes::FindFirst<TutorialScreen>(Search::IncludeInactive)->Object();
    }
    static bool Shows(std::string_view item) {
        return Overlay()->Require("TutorialObjects")->Require(item)->IsActive();
    }
};

TEST_F(TutorialTest, TheLessonPlaysItsHandsOverTheRecordedRunAndThenHandsTheDollOver) {
    StartRun();
    EXPECT_FALSE(TutorialController::bPendingTutorial);
    EXPECT_TRUE(TutorialController::bDoingTutorial);
    EXPECT_TRUE(Manager::PlayingReplay());
    EXPECT_TRUE(Overlay()->IsActive());
    // A note the overlay doesn't have is passed over.
    TutorialController::onEnableObject.Raise("NoSuchNote");
    TutorialController::onDisableObject.Raise("NoSuchNote");

    std::string seen;
    const bool ended = RunUntil(
        [&] {
            // Polled before each frame. An item is added only when the text doesn't already end
            // with it, so one that stays visible counts once, while one that came back later would
            // count again and fail the comparison.
            for (const char* item : {"Welcome", "Right", "Left", "Tuck", "YourTurn"}) {
                if (Shows(item) && !seen.ends_with(item))
                    seen += std::string(seen.empty() ? "" : " ") + item;
            }
            return !TutorialController::bDoingTutorial;
        },
        30);
    ASSERT_TRUE(ended);
    EXPECT_EQ(seen, "Welcome Right Left Tuck YourTurn");

    // The player plays on from where the lesson left the doll.
    EXPECT_FALSE(Overlay()->IsActive());
    EXPECT_FALSE(Manager::PlayingReplay());
    EXPECT_EQ(GameScreenManager::instance->CurrentScreen(), GameScreenManager::Screen::GameScreen);
    const PlayerController& player = *PlayerController::instance;
    EXPECT_FALSE(player.player->bGhost);
    EXPECT_FALSE(player.dead);
    // More than 5 m in the next two seconds shows that the doll is really moving on, not left
    // standing where the replay stopped.
    const float distance = GameData::travelledDistance;
    RunFor(2);
    EXPECT_GT(GameData::travelledDistance, distance + 5);
}

TEST_F(TutorialTest, ARefusedLessonGivesANormalRun) {
    Bytes lesson = Resources::ReadBytes("Game/Tutorial/Lesson.replay").value();
    // Flips a single bit in the middle, so the file keeps its length and only its content is
    // wrong.
    lesson[lesson.size() / 2] ^= 0x10;
    const auto root = profile.Path() / "resources";
    std::filesystem::create_directories(root / "Game/Tutorial");
    ASSERT_TRUE(ReplaceFile(root / "Game/Tutorial/Lesson.replay", lesson));
    // Has to come before `StartRun`, so that the damaged copy is found in place of the game's own
    // lesson.
    Resources::AddRoot(root);
    StartRun();
    EXPECT_FALSE(TutorialController::bPendingTutorial);
    EXPECT_FALSE(TutorialController::bDoingTutorial);
    EXPECT_EQ(Manager::Instance().state, Manager::State::Recording);
    EXPECT_FALSE(Overlay()->IsActive());
}

}  // namespace
}  // namespace kerfu
