/*
 * Runs a lesson on top of a replay. LoadTutorialReplay queues the recording, and
 * ApplyTutorialReplay starts the lesson if that recording is the one due. OnUpdate then moves each
 * note from BEFORE through DURING to AFTER by time, and raises the static events that show and
 * hide it. EndTutorial closes the lesson, handing control to the player when all notes are over,
 * but not when the doll dies. The static bDoingTutorial gates the updates and listeners, so they
 * do nothing in an ordinary run.
 */
#include "screens/run/tutorial/tutorial_controller.h"

#include "core/game_manager.h"
#include "core/global.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/player/player_controller.h"
#include "replay/brasken_replay.h"
#include "replay/brasken_replay_manager.h"
#include "screens/run/tutorial/tutorial_data.h"
#include "screens/run/tutorial/tutorial_screen.h"
#include "ui/screens/game_screen_manager.h"

namespace kerfu {
namespace {

using RunScreen = GameScreenManager::Screen;

void ShowHud() {
    GameScreenManager::instance->GoToScreen(RunScreen::GameScreen);
    // Its buttons have missed what was stored during the lesson.
    for (const AbilityType type :
         {AbilityType::PowerShield, AbilityType::Glider, AbilityType::CoinMagnet}) {
        if (AbilityManager::Instance()->HasStoredAbility(type))
            AbilityManager::onStoredPickupStatusReady.Raise(type);
    }
}

}  // namespace

KERFU_COMPONENT(TutorialController);

void TutorialController::Declare(Fields<TutorialController>& type) {
    type.Field("screen", &TutorialController::screen);
}

void TutorialController::OnCreate() {
    instance = this;
    screen->Init();
    Listen(GameManager::onGameStarted, [this] {
        if (bDoingTutorial) screen->Enter();
    });
    // A lesson is a replay, but has no use for a replay's controls.
    Listen(GameManager::onIntroFinished, [] {
        if (bDoingTutorial)
            GameScreenManager::instance->ToggleScreen(RunScreen::ReplayScreen, false);
    });
    Listen(PlayerController::onPlayerDied, [this](const std::string&) {
        if (bDoingTutorial) EndTutorial(false);
    });
}

void TutorialController::LoadTutorialReplay() {
    const std::string path =
        Global::ResourceRoot() + "/Tutorial/" + TutorialData::Instance().replayFilename;
    tutorialReplay = std::make_shared<BraskenReplay>();
    if (tutorialReplay->LoadDataFromResources(path, /*loadHeaderOnly=*/false))
        return tutorialReplay->ViewNext();
    Log::Warning("The tutorial is skipped: {} can't be played", path);
    tutorialReplay = nullptr;
    bPendingTutorial = false;
}

void TutorialController::ApplyTutorialReplay() {
    // Asked for after this scene had chosen its track, the lesson waits for the next.
    if (!BraskenReplayManager::IsReplayNext() ||
        BraskenReplayManager::CurrentReplay() != tutorialReplay)
        return;
    bPendingTutorial = false;
    bDoingTutorial = true;
    // OnCreate must have set the instance by now.
    instance->Reset();
}

void TutorialController::Reset() {
    const auto& items = TutorialData::Instance().items;
    timeSinceStart = 0;
    // OnUpdate indexes states and items side by side, so the two lists need the same length.
    tutorialDataItemState.assign(items.size(), DataItemState::BEFORE);
    for (const auto& item : items) onDisableObject.Raise(item.gameobject);
}

void TutorialController::OnUpdate() {
    if (!bDoingTutorial || !GameManager::instance->gameStarted) return;
    timeSinceStart += Time::Delta();

    const auto& items = TutorialData::Instance().items;
    bool slow = false;
    // Starting from true, an empty list of notes ends the lesson on the first update that counts
    // time.
    bool done = true;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        DataItemState& state = tutorialDataItemState[i];
        if (state == DataItemState::BEFORE && item.activationTime < timeSinceStart) {
            state = DataItemState::DURING;
            onEnableObject.Raise(item.gameobject);
        }
        // Being a separate test and not an else, this lets a note whose two times both pass in one
        // frame be shown and hidden within it.
        if (state == DataItemState::DURING && item.deactivationTime < timeSinceStart) {
            state = DataItemState::AFTER;
            onDisableObject.Raise(item.gameobject);
        }
        // A note active from 4 to 7 with a slowTimeDuration of 1.5 slows the game until 5.5. One
        // that starts at 0 never slows it, and a single slowing note is enough to keep time slow.
        slow |= state == DataItemState::DURING && item.activationTime > 0 &&
                timeSinceStart < item.activationTime + item.slowTimeDuration;
        done &= state == DataItemState::AFTER;
    }
    SlowTime(slow);
    if (done) EndTutorial(true);
}

void TutorialController::SlowTime(bool slow) {
    // OnUpdate calls this on each frame of a lesson, so only a change is passed on to GameManager.
    if (std::exchange(bSlowingTime, slow) != slow) GameManager::instance->ToggleTimeSlow(slow);
}

void TutorialController::EndTutorial(bool takeoverControl) {
    if (takeoverControl) {
        ShowHud();
        BraskenReplayManager::TakeoverFromReplay();
    }
    bDoingTutorial = false;
    // Death can come while a note is slowing time, so the slowdown is ended here as well.
    SlowTime(false);
    screen->Exit();
}

}  // namespace kerfu
