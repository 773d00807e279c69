/*
 * Triggers doll animations, both at random when idle and on request from outside. They all go
 * through Act, which pushes `nextRandomActionTime` back, so an idle action doesn't follow a
 * requested one at once.
 */
#include "screens/frontend/cave/cave_idle_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"
#include "screens/frontend/home_screen.h"

namespace kerfu {

KERFU_COMPONENT(CaveIdleController);

void CaveIdleController::Declare(Fields<CaveIdleController>& type) {
    type.Order(-200)
        .Field("tumbleLandEffect", &CaveIdleController::tumbleLandEffect)
        .Field("minActionDelay", &CaveIdleController::minActionDelay)
        .Field("maxActionDelay", &CaveIdleController::maxActionDelay)
        .Method("LandEffect", &CaveIdleController::LandEffect);
}

void CaveIdleController::OnUpdate() {
    if (Time::Now() <= nextRandomActionTime) return;
    Act(Random::Pick(std::array{"A_Scratch_1", "A_Scratch_2", "A_Scratch_3", "A_Flip"}));
    // Must follow Act, which has just set the full `maxActionDelay`; this replaces it with a
    // random wait, 1 to 5 seconds by default.
    ScheduleIdleAction();
}

void CaveIdleController::TumbleQuick() {
    Act("A_Flip_Quick");
    // Switched off so that LandEffect can switch it on afresh at the landing.
    tumbleLandEffect->SetActive(false);
}

void CaveIdleController::PlayUpgradeReaction() {
    Act(Random::Pick(std::array{"U_Flex_1", "U_Flex_2"}));
}

void CaveIdleController::LandEffect() {
    if (!HomeScreen::instance || !HomeScreen::instance->exiting) tumbleLandEffect->SetActive(true);
}

void CaveIdleController::Act(const std::string& trigger) {
    Object()->Require<Animator>()->SetTrigger(trigger);
    nextRandomActionTime = Time::Now() + maxActionDelay;
}

void CaveIdleController::ScheduleIdleAction() {
    nextRandomActionTime = Time::Now() + Random::Range(minActionDelay, maxActionDelay);
}

}  // namespace kerfu
