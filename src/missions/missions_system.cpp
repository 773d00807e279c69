/*
 * Runs the missions engine from frame to frame: it loads the config and the player's progress,
 * queues statistic changes, and tracks rounds. Reported changes wait in one queue until
 * `ApplyStatMods` writes them to the user, after which `Process` judges conditions and ranks.
 * `OnUpdate` drives this at intervals, and also runs posted actions, swaps in new configs and
 * writes progress. The state sits in one shared object behind `State()`, and only the queue of
 * posted actions is guarded by a lock, so other threads have to come in through
 * `PostToMainThread`.
 */
#include "missions/missions_system.h"

#include "core/save/marlok_io.h"
#include "core/save/persist.h"
#include "engine/base/binary_writer.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "missions/missions_state.h"

namespace kerfu {
namespace {

/// Game-clock seconds between polls of the progressive stats during a round.
constexpr float PROGRESSIVE_POLL_SECONDS = 2.5f;
/// Queued changes are applied at most this often, so that a game may report every frame.
constexpr std::chrono::seconds APPLY_INTERVAL(4);

std::string UserFile(const char* extension) {
    return MarlokIO::PersistentDataPath() + "/" + MissionsSystem::UserFileName + extension;
}

}  // namespace

KERFU_COMPONENT(MissionsSystem);

void MissionsSystem::Declare(Fields<MissionsSystem>& /*type*/) {}

// A local static is built on first use, so the state exists for calls made before `OnCreate`.
MissionsState& State() {
    static MissionsState state;
    return state;
}

// The order counts. `LoadUser` needs the config to give a new player the first rank, and the stats
// collection needs the user's stats. "logged_in" is only queued here, so the `Process` below does
// not see it yet.
void MissionsSystem::OnCreate() {
    instance = this;
    LinkAnalytics();
    State().statMods_.clear();
    LoadConfig();
    LoadUser();
    AddStatMod("logged_in", StatOp::Add, 1);
    State().statsCollection_.emplace(State().user_->stats_);
    Process();
}

void MissionsSystem::OnUpdate() {
    MissionsState& state = State();
    // Runs one posted action a frame at most. A permit is released only after its action is
    // queued, so `front` has an element once the acquire succeeds.
    if (state.semRequest.try_acquire()) {
        std::function<void()> action;
        {
            const std::scoped_lock lock(state.actionsLock);
            action = std::move(state.UpdateOnMainThreadActions.front());
            state.UpdateOnMainThreadActions.pop_front();
        }
        // Runs after the lock is released; an action that posts another one would otherwise block
        // on the same mutex.
        action();
    }

    bool polled = false;
    if (roundActive() && Time::Now() - lastProgressiveStatUpdate > PROGRESSIVE_POLL_SECONDS) {
        lastProgressiveStatUpdate = Time::Now();
        // Set even when no progressive stat changed: a frame that polls leaves the other work for
        // a later one.
        polled = true;
        if (ApplyProgressiveStats()) {
            ApplyStatMods();
            Process();
        }
    }
    if (!polled) {
        // One job a frame, in this order. Changes still within their interval do not hold back a
        // config swap or a remote check.
        if (!state.statMods_.empty() &&
            Time::UtcNow() - state.user_->lastProcessed_ >= APPLY_INTERVAL) {
            ApplyStatMods();
            Process();
        } else if (state.nextConfig) {
            SwapInNextConfig();
        } else if (patchExpired()) {
            DownloadMissionsConfig();
        }
    }

    // The flag is cleared before the call, so a request raised during it is kept for the next
    // frame.
    if (std::exchange(needsGrantDigitalProductItemFinalize, false)) GrantDigitalProductFinalize();
    // `Save` only sets a flag, so several requests in a frame lead to one write.
    if (state.bSavingRequired) Save_();
}

// Can be called from other threads. With 32 actions waiting, the new one is dropped and false is
// returned. The limit equals the semaphore's maximum, so `release` can't exceed it.
bool MissionsSystem::PostToMainThread(std::function<void()> action) {
    MissionsState& state = State();
    const std::scoped_lock lock(state.actionsLock);
    if (state.UpdateOnMainThreadActions.size() >= MissionsState::MAX_WAITING_ACTIONS) return false;
    state.UpdateOnMainThreadActions.push_back(std::move(action));
    state.semRequest.release();
    return true;
}

// Progress file

void MissionsSystem::LoadUser() {
    MissionsState& state = State();
    const DateTime now = Time::UtcNow();
    const bool loaded = Persist::LoadDataOrBackup(
        UserFile(".dat"), UserFile(".tmp"), UserFile(".old"),
        [&](BinaryReader& input) {
            // Read into a record of its own: a file that is refused halfway leaves nothing behind.
            User read(input, now);
            state.user_ = std::move(read);
            return true;
        },
        /*encrypted=*/true);
    if (loaded) return;
    state.user_.emplace();
    // A new player starts at the first rank. `usingRanks` also rules out an empty list, which
    // `front` requires.
    if (state.config_->usingRanks()) state.user_->rankId_ = state.config_->ranks_->front().id_;
}

void MissionsSystem::Save() {
    State().bSavingRequired = true;
}

void MissionsSystem::Save_() {
    MissionsState& state = State();
    state.bSavingRequired = false;
    if (!state.user_) return;
    BinaryWriter writer;
    state.user_->Save(writer);
    // The three file names and the encryption flag must match those in `LoadUser`, or saved
    // progress can't be read back.
    if (!Persist::SaveDataWithBackup(UserFile(".dat"), UserFile(".tmp"), UserFile(".old"),
                                     writer.Take(), /*encrypted=*/true)) {
        Log::Warning("The missions progress could not be queued for writing");
    }
}

MissionsSystem::User* MissionsSystem::CurrentUser() {
    return State().user_ ? &*State().user_ : nullptr;
}

// Statistics and rounds

StatsCollection& MissionsSystem::Stats() {
    MissionsState& state = State();
    // Lets callers report stats before `OnCreate`, which later builds the collection anew over the
    // loaded user.
    if (!state.statsCollection_) {
        if (!state.user_) state.user_.emplace();
        state.statsCollection_.emplace(state.user_->stats_);
    }
    return *state.statsCollection_;
}

void StatsCollection::Add(const std::string& key, int64_t amount) {
    MissionsSystem::AddStatMod(key, MissionsSystem::StatOp::Add, amount);
}

void StatsCollection::Set(const std::string& key, int64_t amount) {
    MissionsSystem::AddStatMod(key, MissionsSystem::StatOp::Set, amount);
}

bool MissionsSystem::Allowed() {
    return instance && instance->_Allowed();
}

bool MissionsSystem::roundActive() {
    return State().user_ && State().user_->roundActive_;
}

void MissionsSystem::AddStatMod(const std::string& stat, StatOp op, int64_t amount) {
    State().statMods_.push_back({stat, op, amount});
}

void MissionsSystem::IncrementStat(const std::string& name, int value) {
    // An added 0 is not harmless: `Apply` would create the stat and count the day in its
    // companions.
    if (value != 0) StatsCollection::Add(name, value);
}

void MissionsSystem::SetStat(const std::string& name, int64_t value) {
    StatsCollection::Set(name, value);
}

// Takes running totals and queues only the difference. Reports of 7, 7 and 9 queue nothing, then
// 7, then 2.
bool MissionsSystem::UpdateProgressiveStat(const std::string& stat, int value) {
    auto& stored = State().progressiveStats;
    const auto found = stored.find(stat);
    if (found == stored.end()) {
        // The first report only sets the mark; the next one that differs counts it all.
        stored.emplace(stat, 0);
        return true;
    }
    if (found->second == value) return false;
    IncrementStat(stat, value - found->second);
    found->second = value;
    return true;
}

void MissionsSystem::ClearProgressiveStats() {
    State().progressiveStats.clear();
}

void MissionsSystem::StartRound() {
    // Before the engine has started there is no player to count the round for.
    if (!CurrentUser()) return;
    // A round still open is ended in full, with its stats, notices and save, before the new one
    // begins.
    if (roundActive()) EndRound();
    if (instance) instance->_StartRound();
    User& user = *CurrentUser();
    user.roundActive_ = true;
    // The new number makes the per-round companions start over at their next change.
    ++user.round_;
}

void MissionsSystem::EndRound() {
    if (!roundActive()) return;
    ClearProgressiveStats();
    if (instance) {
        instance->ApplySessionStats();
        instance->_EndRound();
    }
    // Delivers what was held back during the round. Completions found by the `Process` below come
    // after the flag is cleared, so they can reach listeners directly.
    DoPendingMissionCompletes();
    DoPendingRankUps();
    AddStatMod("rounds", StatOp::Add, 1);
    // Still inside the round, so that the per-round companion of "rounds" counts it.
    ApplyStatMods();
    CurrentUser()->roundActive_ = false;
    Process();
    Save();
}

// Drops the round without counting it in "rounds", evaluating or saving. Queued stat changes and
// pending notices are kept, and the round number stays used.
void MissionsSystem::CancelRound() {
    if (!roundActive()) return;
    ClearProgressiveStats();
    if (instance) instance->_EndRound();
    CurrentUser()->roundActive_ = false;
}

void MissionsSystem::Grant(const std::string& product, int quantity) {
    if (instance) instance->GrantDigitalProduct(product, quantity);
}

}  // namespace kerfu
