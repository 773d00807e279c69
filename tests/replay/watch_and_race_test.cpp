#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/player_controller.h"
#include "playtest/replay_writer.h"
#include "replay/brasken_replay.h"
#include "replay/brasken_replay_manager.h"
#include "replay/streams/glider_recording_stream.h"
#include "replay/streams/rigid_body_recording_stream.h"
#include "support/game_test.h"
#include "world/world_builder.h"
#include "world/world_section.h"

namespace kerfu {
namespace {

using Manager = BraskenReplayManager;
using testing::ElementsAre;

/// Records one run that tumbles, tucks, glides and dies, and notes what a second showing must
/// repeat.
class WatchAndRaceTest : public GameTest {
protected:
    static constexpr int RUN_FRAMES = 660;

    WatchAndRaceTest() {
        listeners.push_back(WorldBuilder::onWorldSectionAdded.Subscribe(
            [this](WorldSection* section) { sections.push_back(section->Object()->Name()); }));
        listeners.push_back(PlayerController::onDeath.Subscribe(
            [this](DeathType, const std::string& message) { deaths.push_back(message); }));
        listeners.push_back(Manager::OnFeedback.Subscribe(
            [this](const std::string& text) { feedback.push_back(text); }));
        GameManager::LoadGameData();
        GameData::SetFlag(GameData::GameFlag::ViewedHowToPlay);

        BeginRun();
        for (int frame = 0; frame < RUN_FRAMES; ++frame) {
            if (frame == 300 || frame == 390) Input::Feed(KeyEvent{Key::S, frame == 300});
            if (frame == 450) GameManager::instance->ToggleGlider();
            if (frame == 540) AbilityManager::SetAbilityActive(AbilityType::Glider, false);
            Frames();
            path.push_back(PositionOf(*PlayerController::instance->player));
        }
        PlayerController::instance->KillPlayer(DeathType::Impaled);
        recordedSections = sections;
        RunFor(1);
        recording = Manager::CurrentReplay();
    }

    void BeginRun() {
        sections.clear();
        GameManager::bSkipToGame = GameManager::bSkipIntro = true;
        if (WorldBuilder::instance) WorldBuilder::instance->CleanUpScene();
        Scenes::Load(GameManager::MAIN_SCENE);
        Frames();
    }

    static Vec3 PositionOf(const Driver& doll) { return doll.mainBody->Object()->Position(); }

    /// The farthest that the doll strays from where the recorded one was `lead` frames later.
    float Follow(const Driver& doll, int lead) {
        constexpr int CATCHING_UP = 10;
        float worst = 0;
        for (int frame = 0; frame + lead < RUN_FRAMES; ++frame) {
            Frames();
            if (frame < CATCHING_UP) continue;
            float nearest = INFINITY;  // A glide begins with a leap, which may show a frame late.
            for (int late = -1; late <= 2; ++late) {
                const int index = std::min(frame + lead - late, RUN_FRAMES - 1);
                nearest = std::min(nearest, glm::distance(PositionOf(doll), path[index]));
            }
            worst = std::max(worst, nearest);
        }
        return worst;
    }

    std::vector<Subscription> listeners;
    std::vector<std::string> sections;
    std::vector<std::string> recordedSections;
    std::vector<std::string> deaths;
    std::vector<std::string> feedback;
    std::vector<Vec3> path;
    Manager::ReplayPtr recording;
};

TEST_F(WatchAndRaceTest, AWatchedRunRepeatsTheWorldThePathAndTheDeathButPaysNothing) {
    Manager::NotifyOnGameEnd();
    ASSERT_FALSE(recording->tuckedRecorder->frames.empty());
    ASSERT_FALSE(recording->gliderRecorder->frames.empty());
    const auto fromFile = std::make_shared<BraskenReplay>();
    ASSERT_TRUE(fromFile->LoadDataFromMemory(ReplayWriter::Pack(*recording), false));
    const std::string death = deaths.at(0);
    GameData::ApplySessionStats();
    const int balance = GameData::GetTotalCoinCount();

    for (const auto& replay : {recording, recording, fromFile}) {
        deaths.clear();
        feedback.clear();
        Manager::ViewThisReplayNext(replay);
        BeginRun();
        EXPECT_LT(Follow(*PlayerController::instance->player, 0), 1);
        EXPECT_EQ(sections, recordedSections);
        RunFor(2);
        EXPECT_THAT(deaths, ElementsAre(death));
        EXPECT_THAT(feedback, ElementsAre("Replay"));
        EXPECT_EQ(GameData::GetTotalCoinCount(), balance);
        Manager::NotifyOnGameEnd();
    }
}

TEST_F(WatchAndRaceTest, AGhostRunsHalfASecondAheadAndEggsBecomeCoins) {
    Manager::NotifyOnGameEnd();
    std::vector<int>& recordedPickups = recording->pickups->pickupsOnField.values;
    recordedPickups.at(0) = static_cast<int>(PickupType::PrizeEgg);
    Manager::ChallengeThisReplayNext(recording);
    BeginRun();
    ASSERT_TRUE(Manager::ChallengingReplay());
    EXPECT_EQ(Manager::CurrentReplay()->distance, 0);
    EXPECT_EQ(Manager::CurrentReplay()->pickups->pickupsOnField.values.at(0),
              static_cast<int>(PickupType::Coin));

    recording->distance = 1e6f;
    EXPECT_LT(Follow(*recording->ghostBrasken, 30), 1);
    PlayerController::instance->KillPlayer(DeathType::Impaled);
    RunFor(1);
    EXPECT_THAT(feedback, ElementsAre("Race your ghost!", "Your ghost wins!"));
}

}  // namespace
}  // namespace kerfu
