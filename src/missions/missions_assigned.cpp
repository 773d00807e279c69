// Missions: the achievements of limited sets that are assigned a few at a time, and the reward sets
// that clearing them can earn.

#include "engine/base/time.h"
#include "engine/math/random.h"
#include "missions/missions_state.h"

namespace kerfu {
namespace {

using Set = MissionsSystem::AchievementSet;
using UserAchSet = MissionsSystem::UserAchSet;

// Measured from `missionsCompletedDate`, not from midnight: the first refresh after the window has
// passed starts a new one.
constexpr auto COMPLETED_WINDOW = std::chrono::hours(24);
constexpr auto ASSIGNMENT_LIFETIME = std::chrono::hours(24);

// Null when the user has no state for the set. It dereferences the current user, so callers check
// for one first.
UserAchSet* FindSetState(const Set& set) {
    auto& sets = State().user_->achs_;
    const auto found = sets.find(set.id_);
    return found == sets.end() ? nullptr : &found->second;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Moves completed missions out of the list, counting them for the day; answers their ids.
std::vector<std::string> MoveCompletedOut(UserAchSet& state) {
    // Walks the completion map while erasing from `missions_`, a different container, so the
    // iteration stays valid.
    std::vector<std::string> moved;
    for (const auto& [id, record] : state.completedAchs_) {
        const auto found = std::ranges::find(state.missions_, id);
        if (found == state.missions_.end()) continue;
        state.missions_.erase(found);
        moved.push_back(id);
        ++state.missionsCompletedToday;
    }
    return moved;
}

// Lists the set's achievements that may be assigned, in the set's order and without those already
// on the list. Without `heldBack` the whole completion history is excluded; with it, just the ids
// it names.
std::vector<std::string> Candidates(const Set& set, const UserAchSet& state,
                                    const std::vector<std::string>* heldBack) {
    std::vector<std::string> candidates;
    for (const auto& ach : set.achievements_) {
        const bool excluded =
            heldBack ? Contains(*heldBack, ach.id_) : state.completedAchs_.contains(ach.id_);
        if (!Contains(state.missions_, ach.id_) && !excluded) candidates.push_back(ach.id_);
    }
    return candidates;
}

// Records the present value of each plain stat as the mission's base, so that what was gathered
// before the assignment can be told apart. The id must belong to the set, because the result of
// `Find` is dereferenced.
void Assign(const Set& set, UserAchSet& state, const std::string& id) {
    state.missions_.push_back(id);
    auto& progress = state.inProgressAchs_[id];
    for (const auto& condition : set.Find(id)->conditions_) {
        if (IsPlainStat(condition.stat_))
            progress.statBases_[condition.stat_] = StatValue(condition.stat_).value_or(0);
    }
}

/// Cleans one limited set's list and, when asked, fills its free places by a random draw. True
/// when it looked for missions to assign, found or not.
bool Refresh(const Set& set, UserAchSet& state, bool assign) {
    const MissionsState& engine = State();
    if (state.missionsCompletedDate + COMPLETED_WINDOW < engine.utcNow) {
        state.missionsCompletedDate = engine.utcNow;
        state.missionsCompletedToday = 0;
    }
    // Drops missions whose definition has left the set, so that they don't occupy places when the
    // free ones are counted.
    std::erase_if(state.missions_, [&](const std::string& id) { return !set.Find(id); });
    // Has to come before the history is cleared below, since completed missions are recognised by
    // that history.
    const std::vector<std::string> completedNow = MoveCompletedOut(state);
    const int limit = set.activeCount_;
    if (std::ssize(state.missions_) >= limit || !assign) return false;

    std::vector<std::string> candidates = Candidates(set, state, nullptr);
    const int free = limit - static_cast<int>(state.missions_.size());
    if (std::min(static_cast<int>(candidates.size()), free) < limit) {
        // Too few fresh ones: forget the history, holding back only what was completed just now.
        state.completedAchs_.clear();
        candidates = Candidates(set, state, &completedNow);
    }
    // Swapping keeps the list a permutation of itself, so taking its first `count` entries draws
    // no mission twice.
    for (size_t i = 0; i < candidates.size(); ++i) {
        std::swap(candidates[i], candidates[Random::Range(0, static_cast<int>(candidates.size()))]);
    }
    // A day's completions are limited by the size of the set: with 10 achievements and 8 completed
    // in the window, 2 are left. With 5 candidates and 3 free places, `count` is then 2.
    const int leftToday =
        std::max(0, static_cast<int>(set.achievements_.size()) - state.missionsCompletedToday);
    const int count = std::min({static_cast<int>(candidates.size()), free, leftToday});
    // True even though nothing is assigned, because the history may have been cleared above and
    // that has to be saved.
    if (count <= 0) return true;
    State().user_->lastAssignedMissions_ = engine.utcNow;
    for (int i = 0; i < count; ++i) Assign(set, state, candidates[i]);
    return true;
}

// Passes on each grant as it stands, including those with no quantity or id, which
// `AwardOwedReward` skips. A null set makes no calls.
void ForEachGrant(const MissionsSystem::RewardSet* set,
                  const MissionsSystem::PerReward& perReward) {
    if (!set) return;
    for (const auto& grant : set->rewards) perReward(grant.rewardId_, static_cast<int>(grant.qty_));
}

// The list may still hold a completed mission until the next refresh moves it out, so being listed
// is not enough to be open.
bool IsOpenMission(const Set& set, const UserAchSet& state, const std::string& id) {
    return set.Find(id) && !state.completedAchs_.contains(id);
}

}  // namespace

void MissionsSystem::RefreshActiveMissions(bool shouldAssignNewMissions) {
    RefreshDate();
    if (!CurrentUser()) return;
    bool saveWanted = false;
    for (const auto& set : ActiveConfig().achSets_) {
        UserAchSet* state = set.activeLimited() ? FindSetState(set) : nullptr;
        if (!state) continue;
        // `Refresh` stands on the left so that it runs for each limited set; the other way round,
        // `||` would skip it once one set had asked for a save.
        saveWanted = Refresh(set, *state, shouldAssignNewMissions) || saveWanted;
    }
    if (saveWanted) Save();
    onMissionsRefreshed.Raise();
}

int MissionsSystem::GetAssignedMissionsRemaining() {
    if (!CurrentUser()) return 0;
    int open = 0;
    for (const auto& set : ActiveConfig().achSets_) {
        const UserAchSet* state = set.activeLimited() ? FindSetState(set) : nullptr;
        if (!state) continue;
        open += static_cast<int>(std::ranges::count_if(
            state->missions_, [&](const auto& id) { return IsOpenMission(set, *state, id); }));
    }
    return open;
}

bool MissionsSystem::AreAssignedMissionsCompleted() {
    // Without the first test, a user who has never been given missions would count as having
    // completed them.
    return HasHadMissionsAssignedBefore() && GetAssignedMissionsRemaining() == 0;
}

bool MissionsSystem::HasHadMissionsAssignedBefore() {
    return CurrentUser() && CurrentUser()->hasHadMissionsAssignedBefore();
}

TimeSpan MissionsSystem::GetTimeSinceAssignedMissionsLast() {
    if (!HasHadMissionsAssignedBefore()) return {};
    return Time::UtcNow() - CurrentUser()->lastAssignedMissions_;
}

TimeSpan MissionsSystem::GetTimeTillAssignedMissionsRefresh() {
    if (!HasHadMissionsAssignedBefore()) return {};
    // For missions assigned 5 hours ago this gives 19 hours. It turns negative once the lifetime
    // has passed: after 30 hours it is minus 6.
    return CurrentUser()->lastAssignedMissions_ + ASSIGNMENT_LIFETIME - Time::UtcNow();
}

// Cancels by recording the mission as completed now, in each set that defines it. The entry in
// `missions_` is left for `MoveCompletedOut`, which also counts it towards the day's completions.
void MissionsSystem::CancelMission(const std::string& name) {
    RefreshDate();
    if (!CurrentUser()) return;
    bool changed = false;
    for (const auto& set : ActiveConfig().achSets_) {
        if (!set.Find(name)) continue;
        const bool hadState = FindSetState(set) != nullptr;
        UserAchSet& state = MakeSetState(set);
        if (hadState && state.completedAchs_.contains(name)) return;
        UserAch cancelled;
        cancelled.date_ = State().utcNow;
        state.completedAchs_.insert_or_assign(name, std::move(cancelled));
        changed = true;
    }
    if (changed) Save();
    Process();
}

// Unlike `CancelMission`, this empties the lists itself, so `MoveCompletedOut` no longer finds
// these missions and they don't count towards the day. Ids that the set no longer defines are
// dropped without a completion record.
void MissionsSystem::CancelAllMissions() {
    RefreshDate();
    if (!CurrentUser()) return;
    bool removed = false;
    for (const auto& set : ActiveConfig().achSets_) {
        UserAchSet* state = FindSetState(set);
        if (!state) continue;
        for (auto id = state->missions_.rbegin(); id != state->missions_.rend(); ++id) {
            if (!set.Find(*id)) continue;
            UserAch cancelled;
            cancelled.date_ = State().utcNow;
            state->completedAchs_.insert_or_assign(*id, std::move(cancelled));
        }
        removed = removed || !state->missions_.empty();
        state->missions_.clear();
    }
    if (removed) Save();
    Process();
}

void MissionsSystem::SetOfferedReward(const std::string& id) {
    const RewardSet* set = ActiveConfig().FindRewardSet(id);
    // An unknown id leaves an earlier offer standing and raises no event.
    if (!set || !CurrentUser()) return;
    CurrentUser()->SetRewardOffered(set);
    onRewardOffered.Raise();
}

bool MissionsSystem::RewardOffered() {
    return CurrentUser() && CurrentUser()->rewardOffered();
}

bool MissionsSystem::RewardOwed() {
    return CurrentUser() && CurrentUser()->rewardOwed();
}

void MissionsSystem::GetOfferedRewards(const PerReward& perReward) {
    ForEachGrant(CurrentUser() ? CurrentUser()->rewardOffered() : nullptr, perReward);
}

void MissionsSystem::GetOwedRewards(const PerReward& perReward) {
    ForEachGrant(CurrentUser() ? CurrentUser()->rewardOwed() : nullptr, perReward);
}

// Turns the offer into a debt once no assigned mission is open. A reward that is already owed is
// replaced, not added to.
void MissionsSystem::MoveOfferedRewardToOwedReward() {
    User* user = CurrentUser();
    if (!user || !user->rewardOffered() || GetAssignedMissionsRemaining() > 0) return;
    user->SetRewardOwed(user->rewardOffered());
    user->SetRewardOffered(nullptr);
    onRewardOwed.Raise();
}

// Pays out the owed reward; true when one was owed, even if its grants were all skipped.
bool MissionsSystem::AwardOwedReward() {
    User* user = CurrentUser();
    if (!user) return false;
    const RewardSet* owed = user->rewardOwed();
    if (!owed) {
        user->SetRewardOwed(nullptr);
        return false;
    }
    // A copy, so that the loop below doesn't depend on `owed` once the debt has been cleared.
    const std::vector<AchReward> grants = owed->rewards;
    // Cleared and written before the goods are handed out, so that a restart can't grant twice.
    user->SetRewardOwed(nullptr);
    Save();
    for (const auto& grant : grants) {
        if (grant.qty_ > 0 && !grant.rewardId_.empty())
            Grant(grant.rewardId_, static_cast<int>(grant.qty_));
    }
    onRewardOwedAwarded.Raise();
    return true;
}

}  // namespace kerfu
