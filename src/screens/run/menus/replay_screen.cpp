/*
 * Wires the four buttons of a watched replay once, in ScreenAwake, and passes their presses on to
 * the shared game, screen and audio managers. Messages raised by the replay manager are shown only
 * while this screen is enabled.
 */
#include "screens/run/menus/replay_screen.h"

#include "core/game_manager.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "replay/brasken_replay_manager.h"
#include "screens/run/screen_parts.h"
#include "ui/screens/game_screen_manager.h"

namespace kerfu {

KERFU_COMPONENT(ReplayScreen);

void ReplayScreen::ScreenAwake() {
    AssignButtonListener(Object(), "Stop", [this] { OnEndClicked(); });
    AssignButtonListener(Object(), "Screenshot", [this] { OnScreenshotClicked(); });
    AssignButtonListener(Object(), "Pause", [this] { SetPaused(true); });
    AssignButtonListener(Object(), "Resume", [this] { SetPaused(false); });
}

void ReplayScreen::OnEnable() {
    ListenWhileEnabled(BraskenReplayManager::OnFeedback, [this](const std::string& text) {
        ShowFeedback(*Object()->Require("Feedback"), text);
    });
}

void ReplayScreen::OnEndClicked() {
    // The viewer may press Stop while the replay is held, so the pause is lifted first and doesn't
    // carry over to the game over screen.
    if (GameManager::paused) GameManager::instance->UnPause();
    GameScreenManager::instance->GoToScreen(GameScreenManager::Screen::GameOverScreen);
    AudioManager::Play(SoundType::UI_Select);
}

void ReplayScreen::OnScreenshotClicked() {
    GameManager::instance->ScreenshotMode();
    GameScreenManager::instance->GoToScreen(GameScreenManager::Screen::ScreenshotScreen);
    AudioManager::Play(SoundType::UI_Select);
}

void ReplayScreen::SetPaused(bool paused) {
    AudioManager::Play(SoundType::UI_Select);
    paused ? GameManager::instance->Pause() : GameManager::instance->UnPause();
    // After a press just one of the two buttons shows: pausing brings up Resume and hides Pause,
    // and resuming does the reverse.
    Object()->Require("Resume")->SetActive(paused);
    Object()->Require("Pause")->SetActive(!paused);
}

}  // namespace kerfu
