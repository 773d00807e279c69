/*
 * Names the skills; their values index PlayerSkillSet::skillTypes, so order matters.
 */
#pragma once

namespace kerfu {

enum class SkillType { GlidingDuration, StaminaEfficiency, SteeringPower, MoveSpeed };

}  // namespace kerfu
