/*
 * Drives the game's screens by looking and clicking in turn. FollowRoute lets frames pass until
 * its goal is seen, and calls the given step whenever 0.2 seconds go by without it; a goal already
 * met takes no step.
 */
#include "playtest/routes.h"

#include "engine/scene/scene_object.h"
#include "online/ads/age_entry.h"
#include "playtest/command.h"
#include "playtest/gestures.h"
#include "ui/screens/fader.h"
#include "ui/screens/ui_screen.h"

namespace kerfu::playtest {
namespace {

constexpr int MAX_STEPS = 400;
/// Between two looks at the screen.
constexpr float STEP_SECONDS = 0.2f;

}  // namespace

bool HandleInterruption(Session& session) {
    // Fades are checked first, so that nothing is clicked during one; the caller still has to let
    // frames pass.
    if (Fader::instance && Fader::instance->IsFading()) return true;
    if (AgeEntry::CurrentlyShowing()) {
        ClickFirstOf(session, {"AgeEntry/Dialog/Content/Slider"});
        ClickFirstOf(session, {"AgeEntry/Dialog/Options/0"});
        return true;
    }
    return ClickFirstOf(session, {"DynamicDialog_Like/Dialog/Options/Option0"});
}

void FollowRoute(Session& session, bool (*arrived)(), void (*step)(Session&), const char* failure) {
    for (int taken = 0; taken < MAX_STEPS; ++taken) {
        if (session.WaitUntil(arrived, STEP_SECONDS)) return;
        step(session);
    }
    throw Failure(failure);
}

std::optional<GameScreenManager::Screen> ShownRunScreen() {
    const GameScreenManager* screens = GameScreenManager::instance;
    if (!screens) return std::nullopt;
    const GameScreenManager::Screen screen = screens->CurrentScreen();
    // A screen can be current while its object is inactive, which counts as not shown.
    if (!screens->GetScreenInstance(screen)->Object()->IsActive()) return std::nullopt;
    return screen;
}

}  // namespace kerfu::playtest
