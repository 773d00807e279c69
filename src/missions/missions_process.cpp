// The evaluation pass: conditions against baselines, completions, recurring sets, promotions.

#include "missions/missions_state.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

using Set = MissionsSystem::AchievementSet;
using Achievement = MissionsSystem::Achievement;
using UserAchSet = MissionsSystem::UserAchSet;
using UserAch = MissionsSystem::UserAch;

constexpr auto ASSIGNED_MISSIONS_LIFETIME = std::chrono::hours(24);

// Also true for a set without achievements.
bool AllCompleted(const Set& set, const UserAchSet& state) {
    return std::ranges::all_of(set.achievements_, [&](const Achievement& ach) {
        return state.completedAchs_.contains(ach.id_);
    });
}

/// Drops the set's state when its recurrence, or its end, says that it starts over.
void StartOverIfDue(const Set& set) {
    // Erasing the entry drops completions, baselines and assigned missions together;
    // `MakeSetState` builds a new one when the set is next evaluated.
    const MissionsState& state = State();
    auto& sets = State().user_->achs_;
    const auto found = sets.find(set.id_);
    if (found == sets.end()) return;
    bool drop = false;
    switch (set.recurs_) {
        // This runs before the set's evaluation, so a set finished in one pass keeps its
        // completions until the next pass drops them.
        case MissionsSystem::Recurs::OnCompletion: drop = AllCompleted(set, found->second); break;
        case MissionsSystem::Recurs::Daily:
        case MissionsSystem::Recurs::Weekly:
        case MissionsSystem::Recurs::Monthly:
            // The stamp was written when the state was made. A daily set stamped 738455 is dropped
            // once today's number is 738456.
            drop = found->second.dayWeekMonth_ != PeriodOf(set.recurs_);
            break;
        default: break;
    }
    if (drop || state.utcNow > set.ends_) sets.erase(found);
}

/// Every condition must hold at one evaluation. Plain stats are measured from their baselines,
/// which are taken when first seen. True when the achievement is complete.
bool Evaluate(const Achievement& ach, UserAch& progress, std::vector<std::string>& toReset) {
    // The loop goes on after a failed condition, so that each plain stat with a value gets its
    // baseline in the first pass; an early exit would start the later ones too late.
    const auto& listed = MissionsSystem::ActiveConfig().stats_;
    bool verdict = true;
    for (const auto& condition : ach.conditions_) {
        const std::string& stat = condition.stat_;
        const auto value = StatValue(stat);
        // A missing value fails the condition, whatever the comparison. If the config lists the
        // stat, its baseline becomes 0 and the first change counts in full: a first value of 5
        // measures 5. For an unlisted stat, that 5 would itself become the baseline and measure 0.
        if (!value) {
            if (IsPlainStat(stat) && std::ranges::find(listed, stat) != listed.end())
                progress.statBases_[stat] = 0;
            verdict = false;
            continue;
        }
        int64_t measured = *value;
        if (IsPlainStat(stat))
            measured -= progress.statBases_.try_emplace(stat, *value).first->second;
        if (verdict) verdict = Compare(condition.comparison_, measured, condition.value_());
    }
    // The stats are only noted here. `EvaluateSet` zeroes them after its loop, so later
    // achievements of the same set still see the values of this pass.
    const auto resetPerRound = [&] {
        for (const auto& condition : ach.conditions_) {
            if (condition.stat_.ends_with(MissionsSystem::UserStat::PER_ROUND_SUFFIX))
                toReset.push_back(condition.stat_);
        }
    };
    if (verdict) {
        resetPerRound();
        return true;
    }
    // A single condition keeps its baseline and adds up over passes: from 40, a value of 45
    // measures 5 and then 50 measures 10. With two or more conditions, the failed pass at 45 moves
    // the baseline to 45, so 50 measures 5.
    if (ach.conditions_.size() >= 2) {
        // Progress on several conditions counts only from the last time they did not all hold.
        for (const auto& condition : ach.conditions_) {
            if (IsPlainStat(condition.stat_))
                progress.statBases_[condition.stat_] = StatValue(condition.stat_).value_or(0);
        }
        resetPerRound();
    }
    return false;
}

void EvaluateSet(const Set& set) {
    MissionsState& state = State();
    // Comes before the `IsOpen` check, as a set that has ended must still lose its state.
    StartOverIfDue(set);
    if (!set.IsOpen(state.utcNow)) return;
    std::vector<std::string> toReset;
    for (const auto& ach : set.achievements_) {
        // Fetched again for each achievement, so no reference is carried across the listeners that
        // `MissionComplete` calls.
        UserAchSet& setState = MakeSetState(set);
        if (setState.completedAchs_.contains(ach.id_)) continue;
        // An achievement that isn't assigned is skipped before `Evaluate`, so it collects no
        // baselines until it becomes a mission.
        if (set.activeLimited() &&
            std::ranges::find(setState.missions_, ach.id_) == setState.missions_.end()) {
            continue;
        }
        if (!Evaluate(ach, setState.inProgressAchs_[ach.id_], toReset)) continue;
        UserAch completed;
        completed.date_ = state.utcNow;
        setState.completedAchs_.insert_or_assign(ach.id_, std::move(completed));
        // This only joins the queue. An achievement that counts completions sees the new number in
        // a pass after the next `ApplyStatMods`, not in this one.
        MissionsSystem::AddStatMod("achievements_completed", MissionsSystem::StatOp::Add, 1);
        MissionsSystem::MissionComplete(MissionsSystem::CreateMissionCompletion(ach));
    }
    // A stat may be noted twice; setting it to 0 again changes nothing. The stamp stays, so
    // further changes in the same round add up from 0.
    for (const auto& stat : toReset) {
        const auto found = state.user_->stats_.find(stat);
        if (found != state.user_->stats_.end()) found->second.value_ = 0;
    }
}

// Jumps straight to the furthest rank whose threshold is met, with one `RankUp` for that rank.
// From rank 0, with thresholds 100 and 250 on the same stat and a value of 300, the player goes to
// rank 2.
void PromoteRank() {
    const auto& config = MissionsSystem::ActiveConfig();
    if (!config.ranks_ || config.ranks_->size() < 2) return;
    const auto& ranks = *config.ranks_;
    auto& user = *State().user_;
    // An unknown rank id leaves -1, so the search below starts at the first rank.
    int current = -1;
    for (int i = 0; i < std::ssize(ranks); ++i) {
        if (ranks[i].id_ == user.rankId_) current = i;
    }
    int best = -1;
    for (int i = current + 1; i < std::ssize(ranks); ++i) {
        const auto value = StatValue(ranks[i].stat_);
        if (value && *value >= ranks[i].value_) best = i;
    }
    if (best <= current) return;
    // Set before the notice, because `RankUp` may run the reward at once, and mission rewards are
    // chosen by the rank held at that moment.
    user.rankId_ = ranks[best].id_;
    MissionsSystem::RankUp(MissionsSystem::CreateRankCompletion(ranks[best]));
}

}  // namespace

void MissionsSystem::Process() {
    MissionsState& state = State();
    if (!state.user_) return;
    RefreshDate();
    const Config& config = ActiveConfig();
    // Counted before the evaluation and again after it: only a pass that takes the number from
    // above zero to zero turns the offered reward into an owed one.
    const int remaining = config.usingRewardSets() ? GetAssignedMissionsRemaining() : 0;
    // Assigned missions that outlive their time are cancelled as a whole. The call ends there,
    // without evaluation, promotion or a new `lastProcessed_`.
    if (remaining > 0 &&
        state.utcNow - state.user_->lastAssignedMissions_ >= ASSIGNED_MISSIONS_LIFETIME) {
        CancelAllMissions();
        return;
    }
    for (const auto& set : config.achSets_) EvaluateSet(set);
    PromoteRank();
    if (config.usingRewardSets() && state.user_->rewardOffered() && remaining > 0 &&
        GetAssignedMissionsRemaining() == 0) {
        // The offer is cleared only after it has been copied to the owed reward, since the copy
        // reads it.
        state.user_->SetRewardOwed(state.user_->rewardOffered());
        state.user_->SetRewardOffered(nullptr);
        onRewardOwed.Raise();
        Save();
    }
    // `OnUpdate` measures its apply interval from this stamp.
    state.user_->lastProcessed_ = state.utcNow;
    onProcess.Raise();
}

// The closure holds a copy of the rewards, so a stub can wait in a queue while the config it came
// from is replaced.
MissionsSystem::CompletionStubContainer MissionsSystem::CreateMissionCompletion(
    const Achievement& ach) {
    const int goal = ach.Goal();
    return {ach.id_, GetText(ach.title_, goal), GetText(ach.desc_, goal), ach.image_,
            [rewards = ach.rewards_] {
                // For the rank the player holds when the rewards are handed out.
                const User* user = CurrentUser();
                for (const auto& grant : rewards) {
                    if (user && grant.rankId_ == user->rankId_)
                        Grant(grant.rewardId_, static_cast<int>(grant.qty_));
                }
            }};
}

MissionsSystem::CompletionStubContainer MissionsSystem::CreateRankCompletion(const Rank& rank) {
    return {rank.id_, GetText(rank.title_), GetText(rank.desc_), rank.image_,
            [reward = rank.rewardId_, qty = static_cast<int>(rank.qty_)] { Grant(reward, qty); }};
}

// During a round the stub is queued and a toast is raised. Outside one it goes straight to the
// listeners, or into the queue when there are none, until `DoPendingMissionCompletes` finds some.
void MissionsSystem::MissionComplete(const CompletionStubContainer& stub) {
    onMissionComplete.Raise(stub);
    if (roundActive()) {
        State().pendingMissionCompletes.push_back(stub);
        onMissionCompleteToastie.Raise(stub);
    } else if (onMissionCompleteNotification.HasListeners()) {
        onMissionCompleteNotification.Raise(stub);
    } else {
        State().pendingMissionCompletes.push_back(stub);
    }
}

void MissionsSystem::RankUp(const CompletionStubContainer& stub) {
    if (roundActive()) {
        State().pendingRankUps.push_back(stub);
    } else if (onRankUpNotification.HasListeners()) {
        onRankUpNotification.Raise(stub);
    } else {
        // Nobody to tell: the reward comes without a notice.
        stub.onComplete();
    }
}

void MissionsSystem::DoPendingMissionCompletes() {
    if (!onMissionCompleteNotification.HasListeners()) return;
    // The queue is emptied before the loop, so a stub that a listener causes to be queued lands in
    // the new list and can't disturb this iteration.
    for (const auto& stub : std::exchange(State().pendingMissionCompletes, {})) {
        onMissionCompleteNotification.Raise(stub);
    }
}

void MissionsSystem::DoPendingRankUps() {
    if (!onRankUpNotification.HasListeners()) return;
    for (const auto& stub : std::exchange(State().pendingRankUps, {})) {
        onRankUpNotification.Raise(stub);
    }
}

std::string MissionsSystem::GetText(const std::string& text) {
    return Translation::Str(text);
}

std::string MissionsSystem::GetText(const std::string& text, int qty) {
    const std::array<FormatArgument, 1> arguments{FormatArgument(qty)};
    // Patterns may come from a download: stray braces are left as they stand.
    return CompositeFormat(Translation::Str(text), arguments, Culture::Of(Translation::Language()));
}

}  // namespace kerfu
