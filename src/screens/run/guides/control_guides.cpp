#include "screens/run/guides/control_guides.h"

#include "engine/animation/animator.h"
#include "engine/base/preferences.h"
#include "engine/scene/fields.h"
#include "gameplay/player/player_controller.h"

namespace kerfu {
namespace {

constexpr int TIMES_TO_SHOW = 3;
constexpr float SECONDS_BETWEEN_STEPS = 1;

}  // namespace

KERFU_COMPONENT(ControlGuides);

Routine ControlGuides::ShowGuides() {
    const int timesShown = Preferences::GetInt(SHOW_COUNT_KEY);
    if (timesShown < TIMES_TO_SHOW && !hasRunInActiveSession) {
        const PlayerController* player = PlayerController::instance;
        co_await Teach("Right", &player->steerRight);
        co_await Seconds(SECONDS_BETWEEN_STEPS);
        co_await Teach("Left", &player->steerLeft);
        co_await Seconds(SECONDS_BETWEEN_STEPS);
        co_await Teach("Tumble", &player->doubleTouchInput);
        Preferences::SetInt(SHOW_COUNT_KEY, timesShown + 1);
        hasRunInActiveSession = true;
    }
    Object()->Require("LeftArrow")->SetActive(true);
    Object()->Require("RightArrow")->SetActive(true);
}

Routine ControlGuides::Teach(std::string step, const bool* done) {
    auto* guideAnimator = Object()->Require<Animator>();
    guideAnimator->SetBool(step, true);
    while (!*done) co_await NextFrame();
    guideAnimator->SetBool(step, false);
}

}  // namespace kerfu
