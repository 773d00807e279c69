#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/json.h"
#include "missions/missions_system.h"

namespace kerfu {

/// A version such as 1.4 or 1.4.2. A missing part counts lower than any present one, so 1.4 comes
/// before 1.4.0.
struct MissionsVersion {
    /// Two to four dot-separated numbers, else none.
    static std::optional<MissionsVersion> Parse(std::string_view text);
    auto operator<=>(const MissionsVersion&) const = default;

    /// -1 for a part that is missing.
    std::array<int64_t, 4> parts{-1, -1, -1, -1};
};

struct MissionsSystem::AchReward {
    std::string rankId_;
    std::string rewardId_;
    int64_t qty_ = 0;
};

struct MissionsSystem::Condition {
    std::string stat_;
    Comparison comparison_ = Comparison::Equal;
    /// One target a tier; the first is used.
    std::vector<int64_t> value__;
    const Achievement* parent = nullptr;

    int64_t value_() const;
};

struct MissionsSystem::Achievement {
    std::string id_;
    std::string title_;
    std::string desc_;
    std::vector<Condition> conditions_;
    std::vector<AchReward> rewards_;
    std::string image_;
    /// No key sets it.
    int tier_ = 0;

    bool hasRewards() const { return !rewards_.empty(); }
    /// The first condition's target, shown in the texts; 0 for an achievement without conditions.
    int Goal() const;
};

struct MissionsSystem::AchievementSet {
    std::string id_;
    std::string name_;
    DateTime starts_ = DateTime::Min();
    DateTime ends_ = DateTime::Max();
    Recurs recurs_ = Recurs::Never;
    std::vector<Achievement> achievements_;
    /// How many are assigned at a time as missions; -1 opens them all.
    int activeCount_ = -1;

    bool activeLimited() const { return activeCount_ != -1; }
    bool IsOpen(DateTime now) const { return starts_ <= now && now <= ends_; }
    const Achievement* Find(const std::string& achievementId) const;
};

struct MissionsSystem::Rank {
    std::string id_;
    std::string title_;
    std::string desc_;
    std::string stat_;
    int64_t value_ = 0;
    std::string rewardId_;
    int64_t qty_ = 0;
    std::string image_;
    double multiplier = 1;
};

struct MissionsSystem::Reward {
    std::string id_;
    std::string title_;
};

struct MissionsSystem::RewardSet {
    std::vector<AchReward> rewards;
    std::string id;
};

/// The whole missions document. Texts that the document leaves out are empty.
struct MissionsSystem::Config {
    Config() = default;
    // Conditions point at their achievements, which a move keeps in place and a copy would not.
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;
    Config(Config&&) = default;
    Config& operator=(Config&&) = default;

    /// Parses into a fresh copy; the old one stays when the text is no readable document.
    bool Setup(std::string_view jsonstring);
    bool JsonStringMatches(std::string_view str) const;

    bool usingRanks() const { return ranks_ && !ranks_->empty(); }
    bool usingRewardSets() const { return rewardSets.has_value(); }
    bool hasAchievementSets() const { return true; }
    const RewardSet* FindRewardSet(const std::string& id) const;

    std::optional<std::vector<Rank>> ranks_;
    std::optional<std::vector<Reward>> rewards_;
    std::optional<std::vector<RewardSet>> rewardSets;
    std::vector<AchievementSet> achSets_;
    std::vector<std::string> stats_;
    std::optional<std::string> rawJson;
    DateTime lastUpdated_ = DateTime::Min();
    std::optional<MissionsVersion> minimumVersion;
    std::optional<MissionsVersion> maximumVersion;

private:
    void Setup(const Json& dict);
};

}  // namespace kerfu
