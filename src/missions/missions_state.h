#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <semaphore>

#include "missions/missions_config.h"
#include "missions/missions_user.h"
#include "missions/stats_collection.h"
#include "online/cache/download_cache.h"

namespace kerfu {

/// The missions engine's state, shared by its source files. It lives for the process.
struct MissionsState {
    static constexpr int MAX_WAITING_ACTIONS = 32;

    std::shared_ptr<MissionsSystem::Config> config_ = std::make_shared<MissionsSystem::Config>();
    /// An accepted remote copy, swapped in between frames.
    std::shared_ptr<MissionsSystem::Config> nextConfig;
    std::unique_ptr<DownloadCache> cache;
    bool patching = false;
    /// When the next remote check is due; the minimum date while none is scheduled.
    DateTime patchContentExpires = DateTime::Min();

    std::optional<MissionsSystem::User> user_;
    bool bSavingRequired = false;
    std::optional<StatsCollection> statsCollection_;
    std::deque<MissionsSystem::StatMod> statMods_;
    std::map<std::string, int> progressiveStats;
    std::vector<MissionsSystem::CompletionStubContainer> pendingMissionCompletes;
    std::vector<MissionsSystem::CompletionStubContainer> pendingRankUps;

    // The calendar as of the last `RefreshDate`, in the numbering that the files keep.
    DateTime utcNow;
    int year = 0;
    int64_t day = 0;
    int64_t week = 0;
    int64_t month = 0;

    std::counting_semaphore<MAX_WAITING_ACTIONS> semRequest{0};
    std::mutex actionsLock;
    std::deque<std::function<void()>> UpdateOnMainThreadActions;
};

MissionsState& State();

/// Ends in none of the companion suffixes.
bool IsPlainStat(std::string_view name);
/// The name without its companion suffix.
std::string_view BaseStatName(std::string_view name);
/// The current value; none when the stat was never changed.
std::optional<int64_t> StatValue(const std::string& name);
/// Whether `measured` compares with `target` as the condition asks.
bool Compare(MissionsSystem::Comparison comparison, int64_t measured, int64_t target);
/// The day, week and month numbers of a moment, as stored.
int64_t DayNumber(DateTime date);
int64_t WeekNumber(DateTime date);
int64_t MonthNumber(DateTime date);
/// The period number that a Daily, Weekly or Monthly set follows; 0 for the others.
int64_t PeriodOf(MissionsSystem::Recurs recurs);
/// The user's state for a set, made when missing, with its period stamped.
MissionsSystem::UserAchSet& MakeSetState(const MissionsSystem::AchievementSet& set);

}  // namespace kerfu
