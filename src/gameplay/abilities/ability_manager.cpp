/*
 * Switches the shared power-ups on and off, counts them down, and holds the stored ones in slots
 * of seconds, where 0 means empty. `SetupAbilities` fills the slots for a run, `UseStoredAbility`
 * moves a slot's seconds into the running timer, and `OnUpdate` drains it.
 */
#include "gameplay/abilities/ability_manager.h"

#include "core/data/player_skill_set.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "gameplay/doll/driver.h"
#include "gameplay/doll/player_costume.h"
#include "gameplay/pickups/pickup_manager.h"
#include "gameplay/player/player_controller.h"
#include "replay/brasken_replay_manager.h"

namespace kerfu {
namespace {

// `At` uses the type's numeric value as the index, so the order here must follow those values.
std::array<Ability, Ability::TYPE_COUNT> abilities = {
    Ability(AbilityType::PowerShield, 15, false),
    Ability(AbilityType::Glider, 10, true),
    Ability(AbilityType::CoinMagnet, 10, false),
};

std::array<float, Ability::TYPE_COUNT> adDurationsRemaining = {};

auto& At(auto& perType, AbilityType type) {
    return perType.at(static_cast<size_t>(type));
}

}  // namespace

KERFU_COMPONENT(AbilityManager);

AbilityManager* AbilityManager::Instance() {
    const PlayerController* controller = PlayerController::instance;
    return controller ? controller->player->abilityManager.Get() : nullptr;
}

void AbilityManager::SetAbilityActive(AbilityType type, bool on, float storageDelay,
                                      bool activateImmediate) {
    Ability& ability = At(abilities, type);
    if (!on) {
        ability.Deactivate();
    } else if (!ability.isOnDemand || activateImmediate) {
        // The shield, for example, starts here at once, while the glider goes to its slot unless
        // `activateImmediate` is set. Without an `Instance` to hold it, the request is dropped.
        ability.Activate();
    } else if (AbilityManager* manager = Instance()) {
        manager->StoreAbility(type, storageDelay);
    }
}

void AbilityManager::SetAbilityActive(AbilityType type, float duration) {
    At(abilities, type).ActivateForReplay(duration);
}

bool AbilityManager::IsAbilityActive(AbilityType type) {
    return At(abilities, type).active;
}

float AbilityManager::GetDurationRemaining(AbilityType type, bool normalized) {
    return At(abilities, type).DurationRemaining(normalized);
}

void AbilityManager::DisableAbilities() {
    for (Ability& ability : abilities) ability.Reset();
}

void AbilityManager::SetAdDuration(AbilityType type, float seconds) {
    At(adDurationsRemaining, type) = seconds;
}

bool AbilityManager::IsAdReady(AbilityType type) {
    return At(adDurationsRemaining, type) > 0;
}

void AbilityManager::OnStart() {
    if (Instance() == this) DisableAbilities();
}

void AbilityManager::OnUpdate() {
    // The timers are shared, so a second manager ticking them would make a 10-second glider last
    // about 5.
    if (Instance() != this) return;
    for (Ability& ability : abilities) ability.Tick(Time::Delta());
}

void AbilityManager::SetupAbilities() {
    ClearStoredAbilties();
    if (BraskenReplayManager::PlayingReplay()) return;

    // This has to come before the glider is stored, as the slot takes its seconds from the
    // ability's `duration`: a skill value of 12 stores 12 seconds.
    At(abilities, AbilityType::Glider)
        .Reset(PlayerSkillSet::Instance().GetSkillOutputValue(SkillType::GlidingDuration));
    GrantSetBonus();
    StoreAbility(AbilityType::Glider, 0);
    for (const Ability& ability : abilities) {
        // If the costume has already filled the magnet's slot, the magnet's earned seconds stay
        // for a later run.
        if (!IsAdReady(ability.type) || HasStoredAbility(ability.type)) continue;
        // The exchange empties the earned seconds, so they are granted once.
        StoreAbility(ability.type, std::exchange(At(adDurationsRemaining, ability.type), 0), 0);
    }
}

void AbilityManager::GrantSetBonus() {
    const AbilityType bonus = PlayerController::instance->player->costume->GetCostumeBonusAbility();
    if (bonus != AbilityType::None) StoreAbility(bonus, 0);
}

void AbilityManager::StoreAbility(AbilityType type, float delay) {
    StoreAbility(type, At(abilities, type).duration, delay);
}

void AbilityManager::StoreAbility(AbilityType type, float duration, float delay) {
    // The slot is full from here on, and the delay holds back only the ready event. New seconds
    // replace the old ones: 10 stored over 4 gives 10, not 14.
    At(storedAbilityDuration, type) = duration;
    onStoredPickupStatusToggled.Raise(type, true);
    if (delay == 0) {
        ShowStoredAbility(type);
    } else {
        After(Seconds(delay), [type] { ShowStoredAbility(type); });
    }
}

bool AbilityManager::HasStoredAbility(AbilityType type) const {
    return At(storedAbilityDuration, type) > 0;
}

void AbilityManager::UseStoredAbility(AbilityType type) {
    if (!HasStoredAbility(type)) return;
    const float duration = At(storedAbilityDuration, type);
    // The float selects the timed overload, which starts even an on-demand power-up at once. The
    // overload that takes a bool would store the glider again.
    SetAbilityActive(type, duration);
    BraskenReplayManager::AddClaimedPickupToCurrent(PickupManager::PickupTypeByAbility(type),
                                                    duration);
    At(storedAbilityDuration, type) = 0;
}

float AbilityManager::GetNormalizedTimeRemaining(AbilityType type) const {
    // A glider running with 4 of its 10 seconds left gives 0.4.
    return HasStoredAbility(type) ? 1 : At(abilities, type).NormalizedTimeRemaining();
}

}  // namespace kerfu
