#pragma once

#include <functional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"

namespace kerfu {

/// One reward egg. Its identity matters: the store and the nest share it by pointer.
class RewardChest {
public:
    enum class Status { New, PreCountdown, CountingDown, ReadyToOpen };

    static constexpr int TIER_COUNT = 3;

    explicit RewardChest(int tier, DateTime openDate = {}, Status status = Status::New)
        : tier(tier), openDate(openDate), status(status) {}

    /// An egg whose countdown never started is ready.
    bool IsReady() const;
    bool IsDaily() const;

    TimeSpan ThisChestOpenTime() const;
    /// Saves the game.
    void StartCountdown();
    /// As "2:05.09"; whole days are left out.
    std::string GetStringTimeToUnlock() const;
    /// The share of the hatch time still to run: 1 at the start, below 0 when overdue.
    float GetProgressionNormalized() const;
    void DecrementHatchDate(TimeSpan decrement) { openDate = openDate - decrement; }

    /// The egg was opened: the daily one starts its cooldown, any other leaves the store.
    void Consume();

    static inline std::function<TimeSpan(int tier)> TierChestOpenTimeFunc;
    static inline std::function<TimeSpan()> DailyChestOpenTimeFunc;
    static inline Event<> onConsume;

    int tier;
    DateTime openDate;
    Status status;
};

}  // namespace kerfu
