/*
 * Plays a scripted run before each test and checks what becomes of its recording when it is
 * watched, raced as a ghost or cut short. Subscriptions collect sections, deaths and messages, and
 * the script stores the doll's position for each frame. A test picks the replay with
 * ViewThisReplayNext or ChallengeThisReplayNext and then calls BeginRun, since the choice applies
 * to the next run. Follow then compares the new doll or the ghost with the stored path. BeginRun
 * clears the sections but not the deaths or messages.
 */
#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "core/save/save_record.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/doll/driver.h"
#include "gameplay/effects/fx_manager.h"
#include "gameplay/pickups/pickup_manager.h"
#include "gameplay/pickups/reward_egg_pickup.h"
#include "gameplay/player/player_controller.h"
#include "playtest/replay_writer.h"
#include "replay/brasken_replay.h"
#include "replay/brasken_replay_manager.h"
#include "replay/streams/glider_recording_stream.h"
#include "replay/streams/ragdoll_recording_stream.h"
#include "replay/streams/rigid_body_recording_stream.h"
#include "support/game_test.h"
#include "world/props/random_prop.h"
#include "world/props/random_prop_field.h"
#include "world/world_builder.h"
#include "world/world_section.h"

namespace kerfu {
namespace {

using Manager = BraskenReplayManager;
using testing::ElementsAre;

const Vec3 EFFECT_PLACE(100, 200, 300);

RewardEggPickup* SpawnEgg(const Vec3& position) {
    const PickupType allowed[] = {PickupType::PrizeEgg};
    return PickupManager::RequestSpawn(position, allowed, true)->Get<RewardEggPickup>();
}

/// The section with its props and pickups. Eggs are rare, so it gets one, out of the doll's reach.
std::string Describe(const WorldSection& section) {
    const Vec3 start = section.GetStartPoint()->Position();
    // Spawned before the scan below, so that the egg and its tier become part of the description.
    SpawnEgg(start + UP * 500.0f);
    std::string text = section.Object()->Name();
    const auto note = [&](const SceneObject* object) {
        const Vec3 at = object->Position();
        text += fmt::format(", {} at {:.1f} {:.1f} {:.1f}", object->Name(), at.x, at.y, at.z);
    };
    for (const SceneObject* holder : section.Object()->Descendants()) {
        if (!holder->Get<RandomProp>() && !holder->Get<RandomPropField>()) continue;
        for (const SceneObject* prop : holder->Children()) note(prop);
    }
    for (const Pickup* pickup : Scenes::FindAll<Pickup>()) {
        // The search covers the whole scene, so pickups that lie before the start of this section
        // are left out.
        if (!pickup->Object()->IsActive() || pickup->Object()->Position().z < start.z) continue;
        note(pickup->Object());
        if (const auto* egg = dynamic_cast<const RewardEggPickup*>(pickup)) {
            text += fmt::format(" of tier {}", egg->tier);
        }
    }
    return text;
}

bool MarkedEffectShows() {
    return std::ranges::any_of(FXManager::instance->FXList.back().pool, [](const auto& effect) {
        // The exact comparison works because the effect is placed at this very constant and not
        // moved by the test.
        return effect->Object()->Position() == EFFECT_PLACE;
    });
}

/// Records one run that tumbles, tucks, glides and dies, and notes what a second showing must
/// repeat.
class WatchAndRaceTest : public GameTest {
protected:
    static constexpr int RUN_FRAMES = 660;
    static constexpr int EFFECT_FRAME = 200;

    WatchAndRaceTest() {
        // Subscribed before the first BeginRun, so that the sections built while the scene loads
        // are noted too.
        listeners.push_back(WorldBuilder::onWorldSectionAdded.Subscribe(
            [this](WorldSection* section) { sections.push_back(Describe(*section)); }));
        listeners.push_back(PlayerController::onDeath.Subscribe(
            [this](DeathType, const std::string& message) { deaths.push_back(message); }));
        listeners.push_back(Manager::OnFeedback.Subscribe(
            [this](const std::string& text) { feedback.push_back(text); }));
        GameManager::LoadGameData();
        GameData::SetFlag(GameData::GameFlag::ViewedHowToPlay);

        BeginRun();
        for (int frame = 0; frame < RUN_FRAMES; ++frame) {
            if (frame == EFFECT_FRAME) {
                Manager::SpawnFx(FXManager::instance->FXList.back().type, EFFECT_PLACE, Quat());
            }
            // The key goes down at frame 300 and up at 390; the glide then runs from 450 to 540,
            // so tuck and glide do not overlap.
            if (frame == 300 || frame == 390) Input::Feed(KeyEvent{Key::S, frame == 300});
            if (frame == 450) GameManager::instance->ToggleGlider();
            if (frame == 540) AbilityManager::SetAbilityActive(AbilityType::Glider, false);
            Frames();
            path.push_back(PositionOf(*PlayerController::instance->player));
        }
        PlayerController::instance->KillPlayer(DeathType::Impaled);
        // Copied because the next BeginRun clears the sections.
        recordedSections = sections;
        RunFor(1);
        recording = Manager::CurrentReplay();
    }

    void BeginRun() {
        sections.clear();
        GameManager::bSkipToGame = GameManager::bSkipIntro = true;
        // The first run has no world to clean up yet.
        if (WorldBuilder::instance) WorldBuilder::instance->CleanUpScene();
        Scenes::Load(GameManager::MAIN_SCENE);
        Frames();
    }

    static Vec3 PositionOf(const Driver& doll) { return doll.mainBody->Object()->Position(); }

    /// The farthest that the doll strays from where the recorded one was `lead` frames later.
    float Follow(const Driver& doll, int lead) {
        constexpr int CATCHING_UP = 10;
        float worst = 0;
        effectFrame = -1;
        for (int frame = 0; frame + lead < RUN_FRAMES; ++frame) {
            Frames();
            if (effectFrame < 0 && MarkedEffectShows()) effectFrame = frame;
            if (frame < CATCHING_UP) continue;
            float nearest = INFINITY;  // A glide begins with a leap, which may show a frame late.
            // Accepts the recorded position from one frame ahead to two behind. With a lead of 30,
            // frame 100 is compared with entries 131 down to 128. The index is capped at the last
            // entry, and the ten frames skipped above keep it from going below zero.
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
    /// When `Follow` first saw the marked effect.
    int effectFrame = -1;
};

TEST_F(WatchAndRaceTest, AWatchedRunRepeatsTheWorldThePathAndTheDeathButPaysNothing) {
    Manager::NotifyOnGameEnd();
    // Makes sure that the script really produced a tuck and a glide; without them the comparison
    // would miss those streams.
    ASSERT_FALSE(recording->tuckedRecorder->frames.empty());
    ASSERT_FALSE(recording->gliderRecorder->frames.empty());
    const auto fromFile = std::make_shared<BraskenReplay>();
    ASSERT_TRUE(fromFile->LoadDataFromMemory(ReplayWriter::Pack(*recording), false));
    const std::string death = deaths.at(0);
    // Settles the recorded run's own earnings first, so that a later change of the totals could
    // come from watching alone.
    GameData::ApplySessionStats();
    const int balance = GameData::GetTotalCoinCount();
    const float totalDistance = GameData::Current().travelledDistanceTotal;

    // The same recording is shown twice, since the first showing must not use it up, and then once
    // more as read back from its packed form.
    for (const auto& replay : {recording, recording, fromFile}) {
        deaths.clear();
        feedback.clear();
        Manager::ViewThisReplayNext(replay);
        BeginRun();
        EXPECT_LT(Follow(*PlayerController::instance->player, 0), 1);
        EXPECT_EQ(sections, recordedSections);
        EXPECT_NEAR(effectFrame, EFFECT_FRAME, 2);
        RunFor(2);
        EXPECT_THAT(deaths, ElementsAre(death));
        EXPECT_THAT(feedback, ElementsAre("Replay"));
        EXPECT_EQ(GameData::GetTotalCoinCount(), balance);
        EXPECT_EQ(GameData::Current().travelledDistanceTotal, totalDistance);
    }
}

// A watched glide is the power-up itself, held from the span's first frame, not one stored for
// later; and a glider that has not opened yet has nothing to break or to end.
TEST_F(WatchAndRaceTest, AWatchedGlideIsThePowerUpAndOnlyItsOwnEndBreaksTheGlider) {
    int ends = 0;
    listeners.push_back(PlayerController::onEndGlide.Subscribe([&] { ++ends; }));
    Manager::ViewThisReplayNext(recording);
    BeginRun();
    bool glided = false;
    bool stored = false;
    for (int frame = 0; frame < RUN_FRAMES; ++frame) {
        Frames();
        // Gathered over the whole run, because the glide has ended by the last frame.
        glided |= AbilityManager::IsAbilityActive(AbilityType::Glider);
        stored |= AbilityManager::Instance()->HasStoredAbility(AbilityType::Glider);
        // The recorded glide starts at frame 450, so an end reported by now would belong to a
        // glider that has not opened.
        if (frame == 400) {
            EXPECT_EQ(ends, 0) << "before the glide";
        }
    }
    EXPECT_TRUE(glided);
    EXPECT_FALSE(stored);
    EXPECT_EQ(ends, 1);
}

TEST_F(WatchAndRaceTest, AGhostRunsHalfASecondAheadAndEggsBecomeCoins) {
    Manager::NotifyOnGameEnd();
    std::vector<int>& recordedPickups = recording->pickups->pickupsOnField.values;
    // Planted before the race is chosen, so that the new run has an egg to turn into a coin.
    recordedPickups.at(0) = static_cast<int>(PickupType::PrizeEgg);
    Manager::ChallengeThisReplayNext(recording);
    BeginRun();
    ASSERT_TRUE(Manager::ChallengingReplay());
    EXPECT_EQ(Manager::CurrentReplay()->distance, 0);
    EXPECT_EQ(Manager::CurrentReplay()->pickups->pickupsOnField.values.at(0),
              static_cast<int>(PickupType::Coin));

    // Far more than the player can cover here, which makes the ghost the winner whatever the
    // player does.
    recording->distance = 1e6f;
    EXPECT_LT(Follow(*recording->ghostBrasken, 30), 1);
    PlayerController::instance->KillPlayer(DeathType::Impaled);
    RunFor(1);
    EXPECT_THAT(feedback, ElementsAre("Race your ghost!", "Your ghost wins!"));
}

TEST_F(WatchAndRaceTest, ChoosingARaceKeepsAllOfTheRunAndTheOldTrackTakesNothingFromIt) {
    Manager::ChallengeThisReplayNext(recording);
    // The end of a span is exclusive, so a last stop equal to the frame count means that no frame
    // is cut off.
    EXPECT_EQ(recording->ragdollRecorder->startStopFrames.back(), recording->FrameCount());
    // Spawned after the choice but still on the old track. If it took an entry from the recording,
    // the position compared below would be ahead of the pickups noted by the new run.
    SpawnEgg(Vec3(0));
    BeginRun();
    EXPECT_EQ(recording->pickups->pickupsOnField.position,
              Manager::CurrentReplay()->pickups->pickupsOnField.values.size());
}

TEST_F(WatchAndRaceTest, TheGhostDoesNotWearThePlayersShieldDown) {
    Manager::ChallengeThisReplayNext(recording);
    BeginRun();
    ASSERT_TRUE(RunUntil([] { return GameManager::instance->gameStartedAndIntroOver; }));
    AbilityManager::SetAbilityActive(AbilityType::PowerShield, true, 0, true);
    RunFor(1);
    // One second has passed for the player, which leaves 14. If the ghost counted the shield down
    // as well, less would remain.
    EXPECT_NEAR(AbilityManager::GetDurationRemaining(AbilityType::PowerShield, false), 14, 0.05f);
}

TEST_F(WatchAndRaceTest, ADollThatDiesInItsTuckIsRecordedAsItFalls) {
    BeginRun();
    Input::Feed(KeyEvent{Key::S, true});
    ASSERT_TRUE(RunUntil([] { return Manager::CurrentReplay()->IsTucked(); }));
    PlayerController::instance->KillPlayer(DeathType::Pit);
    RunFor(1);
    // Recorded by hand so that no frame passes before the comparison, which can therefore be
    // exact.
    Manager::CurrentReplay()->RecordFrame();
    EXPECT_EQ(Manager::CurrentReplay()->ragdollRecorder->frames.back().rootBonePosition,
              PositionOf(*PlayerController::instance->player));
}

TEST_F(WatchAndRaceTest, ARunSceneThatIsLoadedOverARecordingEndsIt) {
    // Loads the scene directly, without NotifyOnGameEnd or the clean-up in BeginRun, so the load
    // itself has to end the recording.
    Scenes::Load(GameManager::MAIN_SCENE);
    RunFor(1);
    EXPECT_FALSE(Manager::RecordingReplay());
}

}  // namespace
}  // namespace kerfu
