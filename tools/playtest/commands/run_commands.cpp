/*
 * Brings the game from the screen that is showing to a live run, and reports that screen's name.
 * `start-run` hands FollowRoute a goal, a step and a failure text; the step looks at the screen
 * afresh each time, so it keeps no memory of how far the route has come.
 */
#include "core/game_manager.h"
#include "engine/base/enum_names.h"
#include "playtest/command.h"
#include "playtest/gestures.h"
#include "playtest/routes.h"
#include "screens/run/guides/how_to_play.h"
#include "ui/screens/game_screen_manager.h"
#include "ui/screens/popup_dialog.h"

namespace kerfu::playtest {
namespace {

using RunScreen = GameScreenManager::Screen;

/// Seconds for the tab to open.
constexpr float TAB_SECONDS = 0.2f;

// A guide over the game screen still counts as not live, which leaves it to the step to close.
bool IsRunLive() {
    return ShownRunScreen() == RunScreen::GameScreen && !HowToPlay::GetActive();
}

void StepTowardsRun(Session& session) {
    if (HandleInterruption(session)) return;
    // Tested before the buttons below, so what Escape dismisses is gone before a step clicks.
    if (HowToPlay::GetActive() || PopupDialog::AnInstanceIsActive() ||
        ShownRunScreen() == RunScreen::IntroScreen) {
        PressKey(session, Key::Escape);
    } else if (GameScreenManager::instance) {
        // The order is a priority: one step clicks only the first of these that can be clicked
        // now.
        ClickFirstOf(session, {"SplashScreen/Button", "PauseScreen/Resume", "ScreenshotScreen/Back",
                               "ReplayScreen/Stop", "Main/Buttons/Restart", "skipButton"});
    } else if (ClickFirstOf(session, {"ScreenTabs/Start"})) {
        // The click below looks for its button just once, without waiting.
        session.Wait(TAB_SECONDS);
        ClickFirstOf(session, {"HomeScreen/Action/Button"});
    } else if (!PressableControls().empty()) {
        // One of the cave's other screens.
        PressKey(session, Key::Escape);
    }
}

const Command START_RUN("start-run", [](Session& session, const Arguments&) {
    FollowRoute(session, IsRunLive, StepTowardsRun, "no run could be started");
});

const StateFields RUN_SCREEN([](Json& state) {
    if (!GameScreenManager::instance) return;
    const auto screen = ShownRunScreen();
    state["screen"] = screen ? EnumName(*screen) : "None";
    state["howToPlay"] = HowToPlay::GetActive();
    state["paused"] = GameManager::paused;
});

}  // namespace
}  // namespace kerfu::playtest
