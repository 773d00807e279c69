#pragma once

#include <array>

#include "engine/scene/component.h"
#include "gameplay/abilities/ability.h"

namespace kerfu {

/// Runs the three power-ups, and keeps those that the player has stored for later. The power-ups
/// belong to the process; only the manager on the player's own doll moves their timers.
class AbilityManager : public Component {
public:
    /// With true when one was stored, with false when one was used other than by its button.
    static inline Event<AbilityType, bool> onStoredPickupStatusToggled;
    /// A stored power-up's delay is over.
    static inline Event<AbilityType> onStoredPickupStatusReady;

    /// That of the player's doll; null outside a run scene.
    static AbilityManager* Instance();

    /// Switching an on-demand power-up on only stores it, unless `activateImmediate`.
    static void SetAbilityActive(AbilityType type, bool on, float storageDelay = 0,
                                 bool activateImmediate = false);
    /// Runs it for the given seconds, as a replay does.
    static void SetAbilityActive(AbilityType type, float duration);
    static bool IsAbilityActive(AbilityType type);
    static float GetDurationRemaining(AbilityType type, bool normalized);
    /// Stops all three without events.
    static void DisableAbilities();

    /// Seconds that a video has earned. They wait for a run in which their slot is free.
    static void SetAdDuration(AbilityType type, float seconds);
    static bool IsAdReady(AbilityType type);

    void OnStart() override;
    void OnUpdate() override;

    /// Stocks a new run: the costume's bonus, one glider, and what videos have earned.
    void SetupAbilities();
    void ClearStoredAbilties() { storedAbilityDuration = {}; }
    void StoreAbility(AbilityType type, float delay);
    void StoreAbility(AbilityType type, float duration, float delay);
    static void ShowStoredAbility(AbilityType type) { onStoredPickupStatusReady.Raise(type); }
    bool HasStoredAbility(AbilityType type) const;
    void UseStoredAbility(AbilityType type);
    /// 1 while it is stored.
    float GetNormalizedTimeRemaining(AbilityType type) const;

private:
    void GrantSetBonus();

    std::array<float, Ability::TYPE_COUNT> storedAbilityDuration = {};
};

}  // namespace kerfu
