#include "core/game_manager.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene_object.h"
#include "online/ads/age_entry.h"
#include "playtest/command.h"
#include "playtest/gestures.h"
#include "playtest/routes.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/home_screen.h"
#include "screens/run/guides/how_to_play.h"
#include "ui/screens/fader.h"
#include "ui/screens/popup_dialog.h"

namespace kerfu::playtest {
namespace {

using CaveScreen = CaveScreenManager::Screen;
using RunScreen = GameScreenManager::Screen;

bool IsOnHub() {
    const CaveScreenManager* cave = CaveScreenManager::instance;
    if (!cave || cave->CurrentScreen() != CaveScreen::HomeScreen) return false;
    const HomeScreen& hub = *HomeScreen::instance;
    const bool isBusy = (Fader::instance && Fader::instance->IsFading()) ||
                        PopupDialog::AnInstanceIsActive() || HowToPlay::GetActive() ||
                        AgeEntry::CurrentlyShowing();
    return hub.Object()->IsActive() && hub.IsInteractionEnabled() && !hub.exiting && !isBusy;
}

/// Out of a run by its pause screen or its game-over screen.
void StepOutOfRun(Session& session) {
    if (ClickFirstOf(session, {"PauseScreen/ToCave", "Main/Buttons/ToCave", "ReplayScreen/Stop",
                               "ScreenshotScreen/Back", "SplashScreen/Button"})) {
        return;
    }
    // Escape pauses the run and skips the intro. Elsewhere the screen is still settling.
    const auto screen = ShownRunScreen();
    if (screen == RunScreen::GameScreen || screen == RunScreen::IntroScreen) {
        PressKey(session, Key::Escape);
    }
}

void StepTowardsHub(Session& session) {
    if (HandleInterruption(session)) return;
    const CaveScreenManager* cave = CaveScreenManager::instance;
    if (HowToPlay::GetActive() || PopupDialog::AnInstanceIsActive()) {
        // Back dismisses a dialog: an egg's prize counts as collected.
        PressKey(session, Key::Escape);
    } else if (GameScreenManager::instance) {
        StepOutOfRun(session);
    } else if (cave && cave->CurrentScreen() != CaveScreen::HomeScreen) {
        // Each of the cave's other screens leads back towards the hub. Back waits for a paid
        // spin's prize.
        PressKey(session, Key::Escape);
    }
}

const Command TO_CAVE("to-cave", [](Session& session, const Arguments&) {
    FollowRoute(session, IsOnHub, StepTowardsHub, "the cave's hub could not be reached");
});

const StateFields CAVE([](Json& state) {
    if (!CaveScreenManager::instance) return;
    state["screen"] = EnumName(CaveScreenManager::instance->CurrentScreen());
    state["tab"] = EnumName(HomeScreen::instance->screenIndex);
});

}  // namespace
}  // namespace kerfu::playtest
