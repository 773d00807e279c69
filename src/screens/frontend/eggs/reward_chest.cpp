/*
 * Times one egg: `openDate` decides when it is ready, and the wait comes from two static
 * functions, which must be set before a wait is asked for, as calling an empty std::function
 * throws.
 */
#include "screens/frontend/eggs/reward_chest.h"

#include <fmt/core.h>

#include "core/save/game_data.h"
#include "engine/base/time.h"
#include "screens/frontend/eggs/reward_chest_manager.h"

namespace kerfu {

bool RewardChest::IsReady() const {
    return Time::UtcNow() > openDate;
}

bool RewardChest::IsDaily() const {
    // Compares addresses, so a copy of the daily egg doesn't count as daily.
    return this == RewardChestManager::Instance().dailyChest.get();
}

TimeSpan RewardChest::ThisChestOpenTime() const {
    return IsDaily() ? DailyChestOpenTimeFunc() : TierChestOpenTimeFunc(tier);
}

void RewardChest::StartCountdown() {
    openDate = Time::UtcNow() + ThisChestOpenTime();
    status = Status::CountingDown;
    GameData::Save();
}

std::string RewardChest::GetStringTimeToUnlock() const {
    const std::chrono::hh_mm_ss left(std::max(openDate - Time::UtcNow(), TimeSpan::zero()));
    return fmt::format("{}:{:02}.{:02}", left.hours().count() % 24, left.minutes().count(),
                       left.seconds().count());
}

float RewardChest::GetProgressionNormalized() const {
    const int64_t total = ThisChestOpenTime().count();
    // Keeps a zero wait from dividing by zero.
    if (total < 1) return 1;
    // One hour left of four gives 0.25.
    return static_cast<float>((openDate - Time::UtcNow()).count()) / static_cast<float>(total);
}

void RewardChest::Consume() {
    if (IsDaily()) {
        openDate = Time::UtcNow() + DailyChestOpenTimeFunc();
    } else {
        // May release the last pointer to this egg, so no member may be used after it; `onConsume`
        // is static.
        RewardChestManager::Instance().RemoveChest(*this);
    }
    onConsume.Raise();
}

}  // namespace kerfu
