#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "gameplay/pickups/pickup_type.h"

namespace kerfu {

/// The game's tunable values: each a remote setting with its built-in default.
class CloudValues {
public:
    /// The world grammar's start symbol.
    static std::string LevelAxiom();

    static int SpinCost();
    static int SkillUpgradeCost();
    static int GetCostumePartCost(int tier);
    static float GliderCostMultiplier();

    static float DailyEggCooldownHours();
    static TimeSpan EggTierHatchTime(int tier);
    /// What a video takes off an egg's hatch time.
    static TimeSpan EggTierReductionTime(int tier);

    static float GetPowerupSpawnWeight(PickupType pickup);

private:
    static TimeSpan GetEggHatchTime(int tier, float defaultSeconds);
    static TimeSpan GetEggReductionTime(int tier, float defaultSeconds);
};

}  // namespace kerfu
