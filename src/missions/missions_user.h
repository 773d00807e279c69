#pragma once

#include "missions/missions_system.h"

namespace kerfu {

class BinaryReader;
class BinaryWriter;

// The player's progress, as the progress file keeps it. Each record starts with its version byte;
// records are always written in their newest version, and the older ones are still read. A
// reader throws `FormatError` on anything it can't read.

struct MissionsSystem::UserStat {
    static constexpr uint8_t Version = 1;
    static constexpr const char* PER_ROUND_SUFFIX = "_per_round";
    static constexpr const char* FOR_DAYS_SUFFIX = "_days";
    static constexpr const char* FOR_DAYS_STREAK_SUFFIX = "_day_streak";

    UserStat() = default;
    explicit UserStat(BinaryReader& reader);
    void Save(BinaryWriter& writer) const;

    int64_t value_ = 0;
    /// The day number of the last change; the round number for a per-round companion stat.
    int64_t roundDay_ = 0;
};

struct MissionsSystem::UserAch {
    static constexpr uint8_t Version = 2;

    UserAch() = default;
    explicit UserAch(BinaryReader& reader);
    void Save(BinaryWriter& writer) const;

    /// Completion time in a completed record; the minimum date while in progress.
    DateTime date_ = DateTime::Min();
    /// Per plain stat, the value from which progress is measured.
    std::map<std::string, int64_t> statBases_;
};

struct MissionsSystem::UserAchSet {
    static constexpr uint8_t Version = 5;

    /// `now` starts the window of missions completed today.
    explicit UserAchSet(DateTime now) : missionsCompletedDate(now) {}
    UserAchSet(BinaryReader& reader, DateTime now);
    void Save(BinaryWriter& writer) const;

    std::map<std::string, UserAch> completedAchs_;
    /// Evaluated achievements with their baselines; a record stays here after completion.
    std::map<std::string, UserAch> inProgressAchs_;
    /// For periodic sets, the day, week or month in which this state was made.
    int64_t dayWeekMonth_ = 0;
    /// Assigned as missions, in order.
    std::vector<std::string> missions_;
    int missionsCompletedToday = 0;
    /// Start of the 24-hour window that `missionsCompletedToday` counts.
    DateTime missionsCompletedDate;
};

struct MissionsSystem::User {
    static constexpr uint32_t Magic = 0x6B3E4D07;
    static constexpr uint8_t Version = 2;

    User();
    /// `now` stands in for dates that older layouts lack.
    User(BinaryReader& reader, DateTime now);
    void Save(BinaryWriter& writer) const;

    bool hasHadMissionsAssignedBefore() const { return lastAssignedMissions_ != DateTime::Min(); }
    /// The set of the active configuration with that id, or null.
    const RewardSet* rewardOffered() const;
    const RewardSet* rewardOwed() const;
    void SetRewardOffered(const RewardSet* set);
    void SetRewardOwed(const RewardSet* set);

    std::string uuid_;
    /// Empty when the configuration has no ranks.
    std::string rankId_;
    int64_t round_ = 0;
    bool roundActive_ = false;
    std::map<std::string, UserStat> stats_;
    std::map<std::string, UserAchSet> achs_;
    DateTime lastProcessed_ = DateTime::Min();
    DateTime lastAssignedMissions_ = DateTime::Min();
    std::string rewardOfferedStr;
    std::string rewardOwedStr;
};

}  // namespace kerfu
