/*
 * Teaches steering and tumbling one step at a time. ShowGuides waits for Teach at each step, and
 * Teach waits for the player to make the move, while OnLateUpdate hides the guides behind dialogs.
 */
#include "screens/run/guides/control_guides.h"

#include "engine/animation/animator.h"
#include "engine/base/preferences.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/fields.h"
#include "gameplay/player/player_controller.h"
#include "screens/run/guides/how_to_play.h"
#include "ui/screens/popup_dialog.h"

namespace kerfu {
namespace {

// Counts completed lessons, not started ones.
constexpr int TIMES_TO_SHOW = 3;
constexpr float SECONDS_BETWEEN_STEPS = 1;

}  // namespace

KERFU_COMPONENT(ControlGuides);

void ControlGuides::OnLateUpdate() {
    // A hint or a hand that showed beside a dialog would seem to be a part of it.
    const bool covered = HowToPlay::GetActive() || PopupDialog::AnInstanceIsActive();
    // Only the opacity changes, so the object stays active and a step in progress isn't cut short.
    Object()->Require<CanvasGroup>()->alpha = covered ? 0 : 1;
}

Routine ControlGuides::ShowGuides() {
    const int timesShown = Preferences::GetInt(SHOW_COUNT_KEY);
    if (timesShown < TIMES_TO_SHOW && !hasRunInActiveSession) {
        const PlayerController* player = PlayerController::instance;
        co_await Teach("Right", &player->steerRight);
        co_await Seconds(SECONDS_BETWEEN_STEPS);
        co_await Teach("Left", &player->steerLeft);
        co_await Seconds(SECONDS_BETWEEN_STEPS);
        co_await Teach("Tumble", &player->doubleTouchInput);
        // Written after the last step, so a lesson broken off midway doesn't count. A stored 2
        // becomes 3, and later sessions then skip straight to the arrows.
        Preferences::SetInt(SHOW_COUNT_KEY, timesShown + 1);
        hasRunInActiveSession = true;
    }
    Object()->Require("LeftArrow")->SetActive(true);
    Object()->Require("RightArrow")->SetActive(true);
}

// The flag belongs to the player and is read anew each frame, so the player must outlive the step.
// The name is taken by value so that the coroutine keeps it while it waits.
Routine ControlGuides::Teach(std::string step, const bool* done) {
    auto* guideAnimator = Object()->Require<Animator>();
    guideAnimator->SetBool(step, true);
    while (!*done) co_await NextFrame();
    guideAnimator->SetBool(step, false);
}

}  // namespace kerfu
