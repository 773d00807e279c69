#include "screens/run/menus/pause_screen.h"

#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/player/player_controller.h"
#include "online/analytics/analytics.h"
#include "online/analytics/brasken_analytics_tracker.h"
#include "replay/brasken_replay_manager.h"
#include "screens/run/guides/how_to_play.h"
#include "screens/run/screen_parts.h"
#include "ui/screens/game_screen_manager.h"
#include "world/brasken_world_section.h"

namespace kerfu {

KERFU_COMPONENT(PauseScreen);

void PauseScreen::ScreenAwake() {
    AssignButtonListener(Object(), "Resume", [this] { Resume(); });
    AssignButtonListener(Object(), "ToCave", [this] { ToCave(); });
    AssignButtonListener(Object(), "Restart", [this] { Restart(); });
    AssignButtonListener(Object(), "HowToPlay", [this] { HowToPlayGuide(); });
}

void PauseScreen::OnEnable() {
    GameManager::instance->Pause();
}

void PauseScreen::OnDisable() {
    GameManager::instance->UnPause();
}

void PauseScreen::OnUpdate() {
    if (IsInteractionEnabled() && !HowToPlay::GetActive() && BackPressed()) Resume();
}

void PauseScreen::Resume() {
    AudioManager::Play(SoundType::UI_Select);
    GameScreenManager::instance->GoToScreen(GameScreenManager::Screen::GameScreen);
}

void PauseScreen::ToCave() {
    EnableInteraction(false);
    const BraskenWorldSection* section = PlayerController::instance->currentSection;
    BraskenAnalyticsTracker::RunEnd(section ? section->Object()->Name() : "",
                                    GameData::travelledDistance, "ABORT", "PAUSE_SCREEN");
    // Before the run's end resets its mode.
    if (!BraskenReplayManager::PlayingReplay())
        Analytics::GameQuit(BraskenReplayManager::ChallengingReplay());
    BraskenReplayManager::NotifyOnGameEnd();
    FadeToCave();
}

void PauseScreen::Restart() {
    EnableInteraction(false);
    BraskenReplayManager::NotifyOnGameEnd();
    FadeToNextRun();
}

void PauseScreen::HowToPlayGuide() {
    HowToPlay::SetActive(true);
}

}  // namespace kerfu
