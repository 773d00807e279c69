/*
 * Runs one power-up's countdown: activation fills the timer, ticks drain it, and running out
 * switches the power-up off.
 */
#include "gameplay/abilities/ability.h"

namespace kerfu {

void Ability::Reset(float newDefaultDuration) {
    active = false;
    currentDuration = duration = defaultDuration = newDefaultDuration;
}

void Ability::Activate() {
    currentDuration = duration;
    if (!std::exchange(active, true)) onAbilityStatusChanged.Raise(type, true);
}

void Ability::ActivateForReplay(float ghostDuration) {
    // This length lasts until the next `Reset`, which brings the default back.
    duration = ghostDuration;
    Activate();
}

void Ability::Deactivate() {
    // Raised before the reset, so listeners still find the power-up active.
    onAbilityStatusChanged.Raise(type, false);
    Reset();
}

void Ability::Tick(float deltaTime) {
    if (!active) return;
    if (currentDuration <= 0) Deactivate();
    currentDuration -= deltaTime;
}

float Ability::DurationRemaining(bool normalized) const {
    if (!active) return 0;
    return normalized ? NormalizedTimeRemaining() : currentDuration;
}

}  // namespace kerfu
