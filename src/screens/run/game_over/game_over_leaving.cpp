/*
 * Takes the player from the panel to the next run, a replay, a ghost race or the cave. Restart,
 * WatchReplay, RaceGhost and ToCave return unless phase is Open, so the first choice wins. A
 * replay or ghost is stored in a member and handed over in restartGame, because the rating prompt
 * may come in between and may still be called off. Both routes end in BeginLeaving followed by a
 * fade.
 */
#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/base/time.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/scene_object.h"
#include "gameplay/audio/audio_manager.h"
#include "online/analytics/analytics.h"
#include "replay/brasken_replay.h"
#include "replay/brasken_replay_manager.h"
#include "screens/run/game_over/banner_system.h"
#include "screens/run/game_over/game_over_screen.h"
#include "screens/run/screen_parts.h"
#include "screens/run/tutorial/replay_manager.h"

namespace kerfu {
namespace {

/// The run that just ended, unless it raced a ghost and didn't beat it.
BraskenReplayManager::ReplayPtr BestToRace() {
    const auto current = BraskenReplayManager::CurrentReplay();
    if (!BraskenReplayManager::ChallengingReplay()) return current;
    const auto ghost = BraskenReplayManager::GhostReplay();
    // An equal distance keeps the ghost: 120 against 120 returns the ghost, 121 against 120 the
    // new run.
    return current->distance > ghost->distance ? current : ghost;
}

}  // namespace

// Called at the end of ScreenAwake, because it needs mainRoot and sharePopupRoot.
void GameOverScreen::WireWaysOut() {
    AssignButtonListener(mainRoot, "Buttons/Restart", [this] { Restart(); });
    AssignButtonListener(mainRoot, "Buttons/Replay", [this] { WatchReplay(); });
    AssignButtonListener(mainRoot, "Buttons/ToCave", [this] { OnCaveClicked(); });
    AssignButtonListener(mainRoot, "Buttons/Challenge", [this] { RaceGhost(); });
    AssignButtonListener(mainRoot, "EggPouch", [this] { ToCave(HomeScreen::Tab::Egg); });

    AssignButtonListener(sharePopupRoot, "Root/Header/Exit", [this] { ToggleReplayPopup(false); });
    SceneObject* offers = sharePopupRoot->Require("Root/InfoFields/TopItemRow");
    AssignButtonListener(offers, "WatchReplay", [this] { WatchReplay(); });
    AssignButtonListener(offers, "ReplayKit", [this] { ShowReplayKitUI(sharePopupRoot); });
    offers->Require("ReplayKit")->SetActive(ReplayManager::canRecord);
}

// An open share popup takes the back key first. Otherwise the key acts as the restart button, but
// not while input is off, as it is during a coin video.
void GameOverScreen::OnBack() {
    if (sharePopupRoot->IsActiveSelf()) {
        ToggleReplayPopup(false);
    } else if (IsInteractionEnabled()) {
        Restart();
    }
}

void GameOverScreen::OnCaveClicked() {
    // The flag is saved on the first visit alone, which spares a save on later ones.
    if (!GameData::GetFlag(GameData::GameFlag::VisitedCave)) {
        GameData::SetFlag(GameData::GameFlag::VisitedCave);
        GameData::Save();
    }
    // Goes through Restart, so this visit counts as a round and may bring up the rating prompt.
    // The egg pouch calls ToCave directly and does neither.
    Restart(true);
}

void GameOverScreen::WatchReplay() {
    if (phase != Phase::Open) return;
    Analytics::WatchReplay();
    // Must be set before Restart, which can reach restartGame before it returns.
    replayToWatch = BraskenReplayManager::CurrentReplay();
    Restart();
    GameData::SetFlag(GameData::GameFlag::WatchedAnyReplay);
    GameData::ApplyAchievements();
}

void GameOverScreen::RaceGhost() {
    if (phase != Phase::Open) return;
    Analytics::RaceGhost();
    replayToRace = BestToRace();
    Restart();
}

void GameOverScreen::Restart(bool cave) {
    if (phase != Phase::Open) return;
    // IsRatingRound also adds to the stored count, so it is called once for each accepted
    // departure. The phase check above keeps a second tap from counting another round.
    IsRatingRound() ? rateGamePopup(cave) : ContinueLeaving(cave);
}

void GameOverScreen::ContinueLeaving(bool cave) {
    // The prompt leaves phase at Rating, and ToCave would refuse to go from there.
    phase = Phase::Open;
    cave ? ToCave(HomeScreen::Tab::Start) : restartGame();
}

void GameOverScreen::restartGame() {
    GameManager::betweenTimer = Time::Real();
    BeginLeaving();
    // The chosen replay is handed over after BeginLeaving has told the manager that the old run
    // has ended.
    if (replayToWatch) BraskenReplayManager::ViewThisReplayNext(replayToWatch);
    if (replayToRace) BraskenReplayManager::ChallengeThisReplayNext(replayToRace);
    FadeToNextRun();
}

void GameOverScreen::ToCave(HomeScreen::Tab subScreenIndex, int subScreenIndexValue) {
    if (phase != Phase::Open) return;
    // Static fields, so the choice outlasts this screen.
    HomeScreen::startTabScreen = subScreenIndex;
    HomeScreen::startTabScreenContextIndex = subScreenIndexValue;
    BeginLeaving();
    FadeToCave();
}

// Shared by both routes. The Leaving phase turns away further choices and keeps a late video
// result from switching input back on.
void GameOverScreen::BeginLeaving() {
    phase = Phase::Leaving;
    EnableInteraction(false);
    BraskenReplayManager::NotifyOnGameEnd();
    ReplayManager::Discard();
}

void GameOverScreen::ToggleReplayPopup(bool on) {
    AudioManager::Play(SoundType::UI_Select);
    // With nothing else to offer, there is nothing to choose.
    if (on && !ReplayManager::canRecord) return WatchReplay();
    // The popup and the banners take turns: showing one hides the other.
    sharePopupRoot->SetActive(on);
    banners->SetActive(!on);
}

bool GameOverScreen::ShowReplayKitUI(SceneObject* tf) {
    AudioManager::Play(SoundType::UI_Select);
    // The button depends on canRecord, but being able to record doesn't mean that this run was
    // recorded.
    if (!ReplayManager::hasRecording) return false;
    GameManager::MuteGame();
    // The sound comes back through the callback, so it stays off while the video screen is up.
    ReplayManager::ShowUI(UIRect::Of(*tf), GameManager::UnmuteGame);
    return true;
}

}  // namespace kerfu
