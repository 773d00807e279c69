#include "core/game_manager.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene_object.h"
#include "online/ads/age_entry.h"
#include "playtest/command.h"
#include "playtest/gestures.h"
#include "screens/run/guides/how_to_play.h"
#include "ui/screens/fader.h"
#include "ui/screens/game_screen_manager.h"
#include "ui/screens/popup_dialog.h"
#include "ui/screens/ui_screen.h"

namespace kerfu::playtest {
namespace {

using RunScreen = GameScreenManager::Screen;

constexpr int MAX_STEPS = 400;
/// Between two looks at the screen.
constexpr float STEP_SECONDS = 0.2f;

/// Nothing outside the run scene, and while the camera swings in behind the doll.
std::optional<RunScreen> ShownScreen() {
    const GameScreenManager* screens = GameScreenManager::instance;
    if (!screens) return std::nullopt;
    const RunScreen screen = screens->CurrentScreen();
    if (!screens->GetScreenInstance(screen)->Object()->IsActive()) return std::nullopt;
    return screen;
}

bool IsRunLive() {
    return ShownScreen() == RunScreen::GameScreen && !HowToPlay::GetActive();
}

bool ClickFirstOf(Session& session, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        if (!FindClickable(path)) continue;
        Click(session, path);
        return true;
    }
    return false;
}

void StepTowardsRun(Session& session) {
    if (Fader::instance && Fader::instance->IsFading()) return;
    if (AgeEntry::CurrentlyShowing()) {
        ClickFirstOf(session, {"AgeEntry/Dialog/Content/Slider"});
        ClickFirstOf(session, {"AgeEntry/Dialog/Options/0"});
    } else if (ClickFirstOf(session, {"DynamicDialog_Like/Dialog/Options/Option0"})) {
        // Declining to rate carries on to the run.
    } else if (HowToPlay::GetActive() || PopupDialog::AnInstanceIsActive() ||
               ShownScreen() == RunScreen::IntroScreen) {
        PressKey(session, Key::Escape);
    } else if (GameScreenManager::instance) {
        ClickFirstOf(session, {"SplashScreen/Button", "PauseScreen/Resume", "ScreenshotScreen/Back",
                               "ReplayScreen/Stop", "Main/Buttons/Restart", "skipButton"});
    } else if (ClickFirstOf(session, {"ScreenTabs/Start"})) {
        session.Wait(STEP_SECONDS);
        ClickFirstOf(session, {"HomeScreen/Action/Button"});
    } else if (!PressableControls().empty()) {
        // One of the cave's other screens.
        PressKey(session, Key::Escape);
    }
}

const Command START_RUN("start-run", [](Session& session, const Arguments&) {
    for (int step = 0; step < MAX_STEPS; ++step) {
        if (session.WaitUntil(IsRunLive, STEP_SECONDS)) return;
        StepTowardsRun(session);
    }
    throw Failure("no run could be started");
});

const StateFields RUN_SCREEN([](Json& state) {
    if (!GameScreenManager::instance) return;
    const auto screen = ShownScreen();
    state["screen"] = screen ? EnumName(*screen) : "None";
    state["howToPlay"] = HowToPlay::GetActive();
    state["paused"] = GameManager::paused;
});

}  // namespace
}  // namespace kerfu::playtest
