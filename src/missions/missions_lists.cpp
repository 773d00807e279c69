// What a screen needs to show ranks and missions, handed over through callbacks.

#include "missions/missions_state.h"

namespace kerfu {
namespace {

using Condition = MissionsSystem::Condition;
using Comparison = MissionsSystem::Comparison;

/// A quotient for a ratio; a zero divisor gives 1 when the comparison holds, else 0.
float Ratio(int64_t measured, int64_t target, bool met) {
    if (target == 0) return met ? 1.0f : 0.0f;
    return static_cast<float>(measured) / static_cast<float>(target);
}

// Partial credit exists only for the two "greater" comparisons; the others are all or nothing.
// With a baseline of 40, a current value of 47 and a target of 10, `GreaterEqual` gives 7 / 10 =
// 0.7, while `Equal` gives 0.
float ConditionRatio(const Condition& condition, MissionsSystem::UserAch& progress) {
    const std::string& stat = condition.stat_;
    const auto value = StatValue(stat);
    // A stat without a value has nothing to measure, and a per-round companion earns no partial
    // credit, so both leave before a baseline is touched.
    if (!value || stat.ends_with(MissionsSystem::UserStat::PER_ROUND_SUFFIX)) return 0;
    int64_t measured = *value;
    // Follows the baseline rule of `Evaluate`. Building a list can therefore write to the user's
    // progress: a plain stat first seen here gets its current value as baseline and measures 0.
    if (IsPlainStat(stat)) measured -= progress.statBases_.try_emplace(stat, *value).first->second;
    const int64_t target = condition.value_();
    const bool met = Compare(condition.comparison_, measured, target);
    switch (condition.comparison_) {
        case Comparison::Greater:
        case Comparison::GreaterEqual: return Ratio(measured, target, met);
        default: return met ? 1.0f : 0.0f;
    }
}

// The companion suffix is stripped first, so a per-round or per-day stat is judged by the stat it
// belongs to. An achievement without conditions passes.
bool UsesOnlyShippedStats(const MissionsSystem::Achievement& ach) {
    const auto& shipped = MissionsSystem::ShippedStats();
    return std::ranges::all_of(ach.conditions_, [&](const Condition& condition) {
        return std::ranges::find(shipped, BaseStatName(condition.stat_)) != shipped.end();
    });
}

// Points into the active config, so an entry must not be kept beyond a config swap.
struct Entry {
    const MissionsSystem::Achievement* ach;
    float ratio;
};

/// Empty when the achievement is not to be listed.
std::optional<float> ListedRatio(const MissionsSystem::AchievementSet& set,
                                 const MissionsSystem::Achievement& ach) {
    // Looks the set up with `find` instead of `MakeSetState`, so that listing creates no state for
    // a set the player has not begun. The caller has already made sure that a user exists.
    auto& sets = State().user_->achs_;
    const auto found = sets.find(set.id_);
    MissionsSystem::UserAchSet* state = found == sets.end() ? nullptr : &found->second;
    if (set.activeLimited() &&
        (!state || std::ranges::find(state->missions_, ach.id_) == state->missions_.end())) {
        return std::nullopt;
    }
    // Has to come before the in-progress lookup, because `EvaluateSet` leaves the in-progress
    // entry in place when an achievement completes.
    if (state && state->completedAchs_.contains(ach.id_)) return 1.0f;
    if (!state) return 0.0f;
    const auto progress = state->inProgressAchs_.find(ach.id_);
    if (progress == state->inProgressAchs_.end()) return 0.0f;
    if (!UsesOnlyShippedStats(ach)) return std::nullopt;
    float sum = 0;
    for (const auto& condition : ach.conditions_)
        sum += ConditionRatio(condition, progress->second);
    // The mean of the condition ratios: 0.5 and 1 give 0.75. The empty case is caught to avoid
    // dividing by zero.
    return ach.conditions_.empty() ? 0.0f : sum / static_cast<float>(ach.conditions_.size());
}

}  // namespace

// Calls back once at most, and not at all without ranks, without a user or when the user's rank id
// is not in the config.
void MissionsSystem::CreateRankStub(const RankStubDelegate& onCreateStub) {
    const Config& config = ActiveConfig();
    if (!config.usingRanks() || !CurrentUser()) return;
    const auto& ranks = *config.ranks_;
    const auto found = std::ranges::find(ranks, CurrentUser()->rankId_, &Rank::id_);
    if (found == ranks.end()) return;
    const int index = static_cast<int>(found - ranks.begin());
    const Rank& cur = *found;
    // The last rank has no next threshold to measure against, so it is shown as full with zero
    // counts.
    if (index + 1 == std::ssize(ranks)) {
        return onCreateStub(index, GetText(cur.title_), GetText(cur.desc_), 1.0f, 0, 0);
    }
    // Progress is counted from the current rank's threshold, not from zero. With thresholds 100
    // and 250 and a stat of 160, value is 60, span is 150 and progress is 0.4.
    const int64_t span = ranks[index + 1].value_ - cur.value_;
    const auto stat = StatValue(cur.stat_);
    const int64_t value = stat ? *stat - cur.value_ : 0;
    const float progress = stat ? Ratio(value, span, value >= span) : 0.0f;
    onCreateStub(index, GetText(cur.title_), GetText(cur.desc_), progress, value, span);
}

void MissionsSystem::CreateOtherRankStubs(const ListSizeDelegate& onCreateList,
                                          const OtherRankStubDelegate& onCreateStub) {
    const Config& config = ActiveConfig();
    if (!config.usingRanks()) return;
    // The size goes out before the first stub, so the receiver can prepare its list. No user is
    // needed, since the stubs hold config data only.
    onCreateList(static_cast<int>(config.ranks_->size()));
    for (int i = 0; i < std::ssize(*config.ranks_); ++i) {
        const Rank& rank = (*config.ranks_)[i];
        onCreateStub(i, GetText(rank.title_), GetText(rank.desc_), rank.value_, rank.rewardId_,
                     rank.qty_);
    }
}

void MissionsSystem::CreateAchievementStubs(const ListSizeDelegate& onCreateList,
                                            const AchievementStubsDelegate& onCreateStub) {
    // `IsOpen` below compares with the stored time, which would otherwise be that of the last
    // refresh.
    RefreshDate();
    if (!CurrentUser()) return;
    std::vector<Entry> entries;
    for (const auto& set : ActiveConfig().achSets_) {
        if (!set.IsOpen(State().utcNow)) continue;
        for (const auto& ach : set.achievements_) {
            // Tests whether a ratio is present, not its value: an achievement at 0 is still
            // listed.
            if (const auto ratio = ListedRatio(set, ach)) entries.push_back({&ach, *ratio});
        }
    }
    // The entries are gathered first because their number must be announced before the stubs, and
    // it is known only after filtering.
    onCreateList(static_cast<int>(entries.size()));
    for (const auto& [ach, ratio] : entries) {
        std::vector<std::string> rewards;
        std::vector<int> qtys;
        for (const auto& grant : ach->rewards_) {
            rewards.push_back(grant.rewardId_);
            qtys.push_back(static_cast<int>(grant.qty_));
        }
        const int goal = ach->Goal();
        onCreateStub(ach->id_, GetText(ach->title_, goal), GetText(ach->desc_, goal), ratio,
                     rewards, qtys, ach->image_);
    }
}

}  // namespace kerfu
