/*
 * Follows the game from launch into a run, through a restart and through pauses and mutes. The
 * fixture logs scene loads and game events in the order they happen, and the first test compares
 * that log with the expected sequence. The others look at the session count, the volume, the frame
 * rate and the time scale.
 */
#include "app/game_setup.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "core/save/game_data.h"
#include "engine/application.h"
#include "engine/audio/audio.h"
#include "engine/base/preferences.h"
#include "engine/base/time.h"
#include "engine/base/workers.h"
#include "support/game_test.h"
#include "world/world_builder.h"

namespace kerfu {
namespace {

using testing::ElementsAre;

class RunFlowTest : public GameTest {
protected:
    RunFlowTest() {
        Preferences::SetInt("player-age-for-ads", 30);
        Note(GameManager::onIntroStarted, "intro");
        Note(GameManager::onGameStarted, "started");
        Note(GameManager::onIntroFinished, "live");
        // This event carries the scene's index, so it cannot go through Note().
        listeners.push_back(Scenes::onLoaded.Subscribe(
            [this](int scene) { happenings.push_back("scene " + std::to_string(scene)); }));
    }

    // The callback keeps just the pointer, so the name must outlive the subscription, as a string
    // literal does.
    void Note(Event<>& event, const char* name) {
        listeners.push_back(event.Subscribe([this, name] { happenings.emplace_back(name); }));
    }

    // Looks at the last entry alone, so the log must be cleared before a second run, or the old
    // "live" would end the wait at once.
    void RunUntilLive() {
        ASSERT_TRUE(
            RunUntil([this] { return !happenings.empty() && happenings.back() == "live"; }));
    }

    std::vector<std::string> happenings;
    // Declared after happenings and so destroyed before it, as the callbacks write to that list.
    std::vector<Subscription> listeners;
};

TEST_F(RunFlowTest, FromLaunchThroughARestart) {
    LaunchGame();
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentIndex() == 1; }));
    Frames(10);
    GameManager::instance->StartGameFlow(false, true);
    RunUntilLive();
    EXPECT_THAT(happenings, ElementsAre("scene 0", "scene 1", "intro", "started", "live"));
    // The default of -1 tells a stored 0 from a count that was not stored at all.
    EXPECT_EQ(Preferences::GetInt("sessions", -1), 0);

    happenings.clear();
    const int firstSeed = WorldBuilder::rngSeed;
    GameData::coinsCollected = 12;
    GameManager::bSkipToGame = GameManager::bSkipIntro = true;
    GameManager::instance->Restart(false);
    RunUntilLive();
    // A restart passes through scene 3 instead of scene 0, and bSkipIntro keeps "intro" out of the
    // log.
    EXPECT_THAT(happenings, ElementsAre("scene 3", "scene 1", "started", "live"));
    // Loading scene 1 again must not add a second one.
    EXPECT_EQ(Scenes::FindAll<Global>().size(), 1u);
    EXPECT_THAT(WorldBuilder::rngSeed, testing::AllOf(testing::Ge(0), testing::Ne(firstSeed)));

    // The order matters: the run's figures are reset in memory, the background write is allowed to
    // finish, and then the file is read back, so that the total comes from the save.
    GameData::ResetSessionStats();
    Workers::WaitUntilIdle();
    GameData::Load();
    EXPECT_GE(GameData::GetTotalCoinCount(), 12) << "the coins of a run that was left are saved";
}

TEST_F(RunFlowTest, OnlyALongStayInTheBackgroundIsANewSession) {
    Scenes::Load(GameManager::MAIN_SCENE);
    Frames(2);
    // The limit itself still belongs to the old session: 30 minutes leave the count at 0, and 31
    // raise it to 1.
    for (const auto& [minutes, sessions] : {std::pair(30, 0), std::pair(31, 1)}) {
        Application::SetPaused(true);
        // Moves the clock while the game is paused, so the test does not have to wait.
        Time::Skip(std::chrono::minutes(minutes));
        Application::SetPaused(false);
        EXPECT_EQ(Preferences::GetInt("sessions"), sessions);
    }
}

TEST_F(RunFlowTest, EachLaunchIsANewSession) {
    // With a count already stored, a launch adds to it; without one, the first test expects it to
    // start at 0.
    Preferences::SetInt("sessions", 0);
    LaunchGame();
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentIndex() == 1; }));
    Frames(2);
    EXPECT_EQ(Preferences::GetInt("sessions"), 1);
}

TEST_F(RunFlowTest, AMuteIsUndoneInAnySceneAndKeepsAPause) {
    const auto muteAndUnmute = [] {
        const int frameRate = Time::TargetFrameRate();
        GameManager::MuteGame();
        // Muting twice must not take the muted rate of 10 for the one to return to, and one unmute
        // has to undo both.
        GameManager::MuteGame();
        EXPECT_EQ(Audio::MasterVolume(), 0);
        EXPECT_EQ(Time::TargetFrameRate(), 10);
        GameManager::UnmuteGame();
        Frames();
        EXPECT_GT(Audio::MasterVolume(), 0);
        EXPECT_EQ(Time::TargetFrameRate(), frameRate);
    };
    // Runs before any scene is loaded, so muting must not depend on the main scene.
    muteAndUnmute();

    Scenes::Load(GameManager::MAIN_SCENE);
    RunFor(1);
    muteAndUnmute();
    EXPECT_EQ(Time::Scale(), 1);
    GameManager::instance->Pause();
    muteAndUnmute();
    // Unmuting must not set the time scale back to 1 while the game is paused.
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
}  // namespace kerfu
