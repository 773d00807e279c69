// PLACEHOLDER
#pragma once

#include "engine/base/event.h"
#include "gameplay/abilities/ability_type.h"

namespace kerfu {

struct Ability {
    static inline Event<AbilityType, bool> onAbilityStatusChanged;
};
class AbilityManager {
public:
    static void SetupAbilities() {}
    static void SetAbilityActive(AbilityType, bool, float, bool) {}
    static float GetDurationRemaining(AbilityType, bool) { return 0; }
    static bool HasStoredAbility(AbilityType) { return false; }
    static bool IsAbilityActive(AbilityType) { return false; }
    static void UseStoredAbility(AbilityType) {}
    static inline Event<AbilityType, bool> onStoredPickupStatusToggled;
};

}  // namespace kerfu
