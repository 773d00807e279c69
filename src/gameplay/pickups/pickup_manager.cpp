/*
 * Chooses the type for each spawn request and keeps the counts and distances that limit the types.
 * A request first asks the replay hook, then falls back on a weighted draw among the table's
 * eligible rows; either way the chosen row is charged for the spawn and the pool supplies the
 * object. The pool reports each release through NoteReleased, which frees the place again. The
 * table is shared by all managers, and creating one resets everything in it but the weights.
 */
#include "gameplay/pickups/pickup_manager.h"

#include "core/game_manager.h"
#include "core/remote/cloud_values.h"
#include "core/save/game_data.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/pickups/pickup_pool.h"
#include "screens/frontend/eggs/reward_chest_manager.h"

namespace kerfu {
namespace {

struct PickupInfo {
    bool IsEligible() const;
    SceneObject* Spawn(const Vec3& position);
    /// None on the field, and the first one due somewhere within one spacing.
    void Reset();

    PickupType type;
    AbilityType ability;
    /// Metres of track from one pickup of this type to the next.
    float spawnDistanceIncrement;
    /// The most that may lie on the field at once. Coins have no limit.
    int pickupCountLimit;

    float chance = 0;
    int currentOnField = 0;
    float nextSpawnDistance = 0;
};

// Rows must stand in the order of PickupType, since InfoOf uses the type as the index. The coin's
// limit of -1 is never compared, as IsEligible accepts coins first. A spacing of 0 leaves the egg
// and the glider to their other conditions.
std::array<PickupInfo, PickupManager::PICKUP_TYPE_COUNT> pickups = {{
    {PickupType::Coin, AbilityType::None, 0, -1},
    {PickupType::PowerShield, AbilityType::PowerShield, 500, 1},
    {PickupType::StaminaBoost, AbilityType::None, 500, 5},
    {PickupType::PrizeEgg, AbilityType::None, 0, 1},
    {PickupType::Glider, AbilityType::Glider, 0, 1},
    {PickupType::CoinMagnet, AbilityType::CoinMagnet, 500, 1},
}};

// The weights are read once and outlive the manager, so later managers reuse them.
bool weightsAreRead = false;

PickupInfo& InfoOf(PickupType type) {
    return pickups.at(static_cast<size_t>(type));
}

bool PickupInfo::IsEligible() const {
    if (type == PickupType::Coin) return true;
    if (currentOnField >= pickupCountLimit) return false;
    if (type == PickupType::PrizeEgg) {
        // Eggs ignore distance, but none is offered while the player's store is full.
        return std::ssize(RewardChestManager::Instance().chests) < GameManager::MAX_EGG_COUNT;
    }
    return nextSpawnDistance < GameData::travelledDistance;
}

SceneObject* PickupInfo::Spawn(const Vec3& position) {
    ++currentOnField;
    // Counted from the last due point, not from where the pickup appeared. With a spacing of 500
    // and a reset that drew 0.4, the first is due after 200 m; even if it appears at 450, the next
    // is due after 700. Forced and dictated spawns move the point too.
    nextSpawnDistance += spawnDistanceIncrement;
    return PickupPool::instance->SpawnPickup(position, type);
}

void PickupInfo::Reset() {
    currentOnField = 0;
    nextSpawnDistance = spawnDistanceIncrement * Random::Value();
}

PickupType Draw(std::span<const PickupType> allowed, bool force) {
    std::vector<const PickupInfo*> candidates;
    float total = 0;
    for (const PickupInfo& info : pickups) {
        if (std::ranges::count(allowed, info.type) == 0 || !(force || info.IsEligible())) continue;
        candidates.push_back(&info);
        total += info.chance;
    }
    // Covers an empty candidate list as well as weights that are all zero.
    if (total <= 0) return PickupType::Coin;
    float roll = Random::Range(0.0f, total);
    for (const PickupInfo* info : candidates) {
        // Each candidate takes a stretch of the roll as long as its weight. With weights 6, 3 and
        // 1, a roll of 7 leaves 1 after the first and -2 after the second, so the second wins.
        roll -= info->chance;
        if (roll <= 0) return info->type;
    }
    // Reached only if rounding leaves a little of the roll after the last candidate.
    return PickupType::Coin;
}

}  // namespace

KERFU_COMPONENT(PickupManager);

void PickupManager::OnCreate() {
    for (PickupInfo& info : pickups) {
        if (!weightsAreRead) {
            info.chance = CloudValues::GetPowerupSpawnWeight(info.type);
        }
        info.Reset();
    }
    weightsAreRead = true;
}

SceneObject* PickupManager::RequestSpawn(const Vec3& position, std::span<const PickupType> allowed,
                                         bool forceSpawns) {
    if (!PickupPool::instance) return nullptr;
    // Asked once for each request, and only after the pool check, so that a request that spawns
    // nothing uses up no recorded answer.
    const int dictated = onHandlePercentilesBefore ? onHandlePercentilesBefore() : -1;
    // A replay file may name a type that this version doesn't have.
    const bool isDictated = dictated >= 0 && dictated < PICKUP_TYPE_COUNT;
    const PickupType type =
        isDictated ? static_cast<PickupType>(dictated) : Draw(allowed, forceSpawns);
    if (!isDictated && onHandlePercentilesAfter) onHandlePercentilesAfter(static_cast<int>(type));

    return InfoOf(type).Spawn(position);
}

void PickupManager::NoteReleased(PickupType type) {
    --InfoOf(type).currentOnField;
}

void PickupManager::ApplyPickup(PickupType type, float duration) {
    if (type == PickupType::PowerShield || type == PickupType::CoinMagnet) {
        AbilityManager::SetAbilityActive(InfoOf(type).ability, duration);
    }
}

PickupType PickupManager::PickupTypeByAbility(AbilityType ability) {
    // The ability must have a row in the table. None gives Coin, the first row that has it.
    return std::ranges::find(pickups, ability, &PickupInfo::ability)->type;
}

}  // namespace kerfu
