/*
 * Takes a run from the choice of a replay to its end. A chosen replay is held with a flag,
 * GetWorldBuilderSeed passes its world to the track, and StartRun turns the flag into a state.
 * NotifyOnGameStart then starts the replays, and OnUpdate advances them until NotifyOnGameEnd sets
 * the state back to Idle. The replay pointers survive that end, so the last run can still be
 * viewed or raced.
 */
#include "replay/brasken_replay_manager.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/global.h"
#include "core/save/game_data.h"
#include "engine/scene/fields.h"
#include "gameplay/doll/driver.h"
#include "gameplay/hazards/bounce_trigger.h"
#include "gameplay/pickups/pickup_manager.h"
#include "gameplay/pickups/reward_egg_pickup.h"
#include "gameplay/player/player_controller.h"
#include "replay/brasken_replay.h"
#include "replay/streams/glider_recording_stream.h"
#include "replay/streams/ragdoll_recording_stream.h"
#include "replay/streams/rigid_body_recording_stream.h"
#include "screens/run/tutorial/tutorial_controller.h"
#include "ui/translation/translation.h"
#include "world/world_builder.h"

namespace kerfu {
namespace {

using Manager = BraskenReplayManager;

// Seconds. Ahead of the player, the ghost is in view from the start.
constexpr float GHOST_LEAD = 0.5f;

}  // namespace

KERFU_COMPONENT(BraskenReplayManager);

// Each call adds a component with listeners of its own, so go through Instance, which creates one
// only when there is none.
void BraskenReplayManager::Create() {
    instance = Global::instance->Object()->Add<BraskenReplayManager>();
    instance->CallbackSetup();
}

BraskenReplayManager& BraskenReplayManager::Instance() {
    if (!instance) Create();
    return *instance;
}

void BraskenReplayManager::CallbackSetup() {
    Listen(GameManager::onGameStarted, &Manager::NotifyOnGameStart);
    Listen(PlayerController::onDeath, &Manager::NotifyOnDeath);
    Listen(PlayerController::onTucked, &Manager::NotifyTucked);
    Listen(PlayerController::onNotTucked, &Manager::NotifyUnTucked);
    Listen(PlayerController::onBeforeStartGlide, &Manager::NotifyBeforeStartGlide);
    Listen(PlayerController::onStartGlide, &Manager::NotifyStartGlide);
    Listen(PlayerController::onEndGlide, &Manager::NotifyEndGlide);
    Listen(PlayerController::onBounce, &Manager::NotifyOnBounce);
    Listen(BounceTrigger::onBounceTrigger, &Manager::NotifyOnBounce);
    // These hooks are single slots, so assigning one replaces its previous handler. They look the
    // manager up on each call instead of capturing it.
    PickupManager::onHandlePercentilesBefore = [] { return Instance().HandleGetPickup(); };
    PickupManager::onHandlePercentilesAfter = [](int id) { Instance().AddPickupToCurrent(id); };
    RewardEggPickup::onGetTier = [] { return Instance().HandleGetEggTier(); };
    RewardEggPickup::onAddTier = [](int tier) { Instance().AddEggTierToCurrent(tier); };
    WorldBuilder::GetRNGSeed = [] { Instance().GetWorldBuilderSeed(); };
}

void BraskenReplayManager::ViewThisReplayNext(ReplayPtr replay) {
    // Ending the run works on the current replay, so it has to come before that pointer is
    // replaced.
    NotifyOnGameEnd();
    Manager& manager = Instance();
    if (replay) replay->Reset();
    // A null replay withdraws the choice. The two flags are never both set here, and a set flag
    // means that its pointer isn't null, which GetWorldBuilderSeed relies on.
    manager.bReplayNext = replay != nullptr;
    manager.bChallengeNext = false;
    manager.current = std::move(replay);
}

void BraskenReplayManager::ChallengeThisReplayNext(ReplayPtr replay) {
    NotifyOnGameEnd();
    Manager& manager = Instance();
    if (replay) replay->Reset();
    manager.bChallengeNext = replay != nullptr;
    manager.bReplayNext = false;
    // Kept apart from the current replay, so choosing an opponent doesn't discard the last run.
    manager.ghost = std::move(replay);
}

void BraskenReplayManager::SettleRunDistance(float distance) {
    BraskenReplay* recording = Instance().Recording();
    if (!recording) return;
    // Replaces the greatest distance recorded so far, even by a smaller one; the flag then stops
    // AfterRecordFrame from raising it again.
    recording->distance = distance;
    recording->bDistanceSettled = true;
}

void BraskenReplayManager::GetWorldBuilderSeed() {
    NotifyOnGameEnd();  // The last run's scene is gone, however it was left.
    // Comes before the flags are read, so that a replay chosen by this call counts for the world
    // below.
    if (TutorialController::bPendingTutorial) TutorialController::LoadTutorialReplay();
    WorldBuilderRecordingInfo world{.seed = -1};
    if (bChallengeNext || bReplayNext) world = (bChallengeNext ? ghost : current)->worldBuilderInfo;
    WorldBuilder::rngSeed = world.seed;
    WorldBuilder::rulesHash = world.rulesHash;
    WorldBuilder::propRulesHash = world.propRulesHash;
}

void BraskenReplayManager::StartRun() {
    if (TutorialController::bPendingTutorial) TutorialController::ApplyTutorialReplay();
    Manager& manager = Instance();
    // Taking the flags also clears them, so a choice serves one run and the next is an ordinary
    // recording.
    const bool isRace = std::exchange(manager.bChallengeNext, false);
    const bool isWatched = std::exchange(manager.bReplayNext, false);
    manager.hasAnnouncedStart = manager.hasAnnouncedOutcome = false;

    manager.state = isWatched ? State::Playing : State::Recording;
    if (!isWatched) manager.current = std::make_shared<BraskenReplay>();
    // The player goes first because the ghost is copied from the player's doll and glider, and
    // SetupPlayerBrasken is what spawns the glider.
    manager.current->SetupPlayerBrasken(/*isRecording=*/!isWatched);
    if (isRace) {
        manager.ghost->SetupGhostBrasken();
        // A race also records: Recording returns the current replay in this state too, so the
        // player's attempt is kept like any other run.
        manager.state = State::Challenging;
    } else {
        manager.ghost = nullptr;
    }
}

void BraskenReplayManager::NotifyOnGameStart() {
    if (state == State::Idle) return;
    current->Start(0);
    // A recording opens with the ragdoll stream; the first tuck or glide takes over from it.
    if (Recording()) current->ragdollRecorder->StartRecording();
    if (state == State::Challenging) ghost->Start(GHOST_LEAD);
}

// May be called repeatedly, since in Idle it changes nothing. The state is cleared last because
// Recording and both Stop calls depend on it.
void BraskenReplayManager::NotifyOnGameEnd() {
    Manager& manager = Instance();
    if (const BraskenReplay* recording = manager.Recording()) {
        recording->tuckedRecorder->EndRecording();
        recording->gliderRecorder->EndRecording();
        recording->ragdollRecorder->EndRecording();
    }
    if (manager.state != State::Idle) manager.current->Stop();
    if (manager.state == State::Challenging) manager.ghost->Stop();
    manager.state = State::Idle;
}

void BraskenReplayManager::TakeoverFromReplay() {
    if (!PlayingReplay()) return;
    // Idle comes first, so OnUpdate no longer advances the replay. The rest of the run is the
    // player's and isn't recorded.
    instance->state = State::Idle;
    instance->current->ReturnControlToPlayer();
}

void BraskenReplayManager::OnUpdate() {
    // A scene that was left by some other way than its screens takes the run's bodies with it.
    if (!GameManager::instance) NotifyOnGameEnd();
    // Also protects GiveFeedback, which dereferences GameManager::instance: when that is null, the
    // call above has just made the state Idle.
    if (state == State::Idle) return;
    GiveFeedback();
    if (state == State::Challenging) ghost->Update();
    // By a pointer of its own, since playing may end the tutorial and with it this state.
    ReplayPtr(current)->Update();
}

void BraskenReplayManager::GiveFeedback() {
    if (state == State::Recording) return;
    // The exchange runs only once the intro is over, so the start message is raised once and not
    // used up early.
    if (GameManager::instance->gameStartedAndIntroOver && !std::exchange(hasAnnouncedStart, true)) {
        if (state == State::Playing) return OnFeedback.Raise(Translation::Get("ghosts.replay"));
        AnnounceRace("start");
    }
    if (state != State::Challenging || hasAnnouncedOutcome) return;
    // Measured against the ghost's final distance, not where it is now. With a ghost of 250,
    // reaching 251 announces the win at once; stopping at 240 announces the loss only when
    // starsCreated is set. An exact tie announces nothing.
    const float lead = GameData::travelledDistance - ghost->distance;
    if (lead > 0 || (lead < 0 && PlayerController::instance->player->starsCreated)) {
        hasAnnouncedOutcome = true;
        AnnounceRace(lead > 0 ? "defeated" : "wins");
    }
}

// Each outcome needs two translations, such as ghosts.yourghost.start and ghosts.player.start; the
// second is given the ghost's name.
void BraskenReplayManager::AnnounceRace(std::string_view outcome) const {
    OnFeedback.Raise(
        ghost->UsingDefaultName()
            ? Translation::Get(fmt::format("ghosts.yourghost.{}", outcome))
            : Translation::Format(fmt::format("ghosts.player.{}", outcome), ghost->name));
}

}  // namespace kerfu
