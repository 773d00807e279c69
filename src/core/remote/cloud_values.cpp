/*
 * Supplies prices, times and spawn weights by asking `CloudSettings` for a named value and passing
 * a fallback along. Values that vary by tier put the tier number in the key and pick the fallback
 * with `ByTier`; the egg times then go through a private helper that turns seconds into a
 * `TimeSpan`.
 */
#include "core/remote/cloud_values.h"

#include <fmt/core.h>

#include "core/remote/cloud_settings.h"
#include "core/util/marlok_string.h"
#include "engine/base/enum_names.h"

namespace kerfu {
namespace {

// Any tier but 0 and 1, a negative one included, gets `other`: a costume part of tier 1 falls back
// to 750, one of tier 7 to 1000.
template <class T>
T ByTier(int tier, T first, T second, T other) {
    if (tier == 0) return first;
    return tier == 1 ? second : other;
}

}  // namespace

std::string CloudValues::LevelAxiom() {
    return CloudSettings::GetString("level_axiom", "Level");
}

int CloudValues::SpinCost() {
    return CloudSettings::GetInt("cost_spin", 200);
}

int CloudValues::SkillUpgradeCost() {
    return CloudSettings::GetInt("cost_skill_upgrade", 250);
}

int CloudValues::GetCostumePartCost(int tier) {
    return CloudSettings::GetInt(fmt::format("costume_part_cost_tier_{}", tier),
                                 ByTier(tier, 400, 750, 1000));
}

float CloudValues::GliderCostMultiplier() {
    return CloudSettings::GetFloat("glider_cost_multiplier", 1);
}

float CloudValues::DailyEggCooldownHours() {
    return CloudSettings::GetFloat("daily_egg_cooldown_hours", 6);
}

TimeSpan CloudValues::EggTierHatchTime(int tier) {
    return GetEggHatchTime(tier, ByTier<float>(tier, 3600, 10800, 21600));
}

TimeSpan CloudValues::EggTierReductionTime(int tier) {
    return GetEggReductionTime(tier, ByTier<float>(tier, 3600, 5400, 7200));
}

float CloudValues::GetPowerupSpawnWeight(PickupType pickup) {
    // Indexed by the numeric value of `PickupType`, so reordering that enum shifts the weights.
    constexpr std::array DEFAULT_WEIGHTS = {1.0f, 0.5f, 0.5f, 0.1f, 0.4f, 5.0f};
    const auto index = static_cast<size_t>(pickup);
    // A negative value becomes a huge `size_t` in the cast, so this one test covers both ends.
    if (index >= DEFAULT_WEIGHTS.size()) return 0;
    return CloudSettings::GetFloat(
        "spawn_powerup_weight_" + MarlokString::ToLower(EnumName(pickup)), DEFAULT_WEIGHTS[index]);
}

TimeSpan CloudValues::GetEggHatchTime(int tier, float defaultSeconds) {
    return FromSeconds(
        CloudSettings::GetFloat(fmt::format("egg_tier_{}_hatch_seconds", tier), defaultSeconds));
}

TimeSpan CloudValues::GetEggReductionTime(int tier, float defaultSeconds) {
    return FromSeconds(CloudSettings::GetFloat(fmt::format("egg_tier_{}_reduction_seconds", tier),
                                               defaultSeconds));
}

}  // namespace kerfu
