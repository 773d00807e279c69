// Applying the queue of statistic changes, with the three companion stats of each, and the
// calendar numbers that they are stamped with.

#include "engine/base/time.h"
#include "missions/missions_state.h"

namespace kerfu {
namespace {

constexpr int DAYS_PER_WEEK = 7;
// The numbering that stored stamps use: day of year + 365 x year, month + 12 x year. The last day
// of a leap year thus shares its number with the next first of January; files depend on it.
constexpr int64_t DAYS_PER_YEAR_NUMBERING = 365;
constexpr int64_t MONTHS_PER_YEAR = 12;

using UserStat = MissionsSystem::UserStat;

// A new companion suffix must be added here too; otherwise `IsPlainStat` takes the companion for a
// plain stat and conditions subtract a baseline from it.
constexpr std::array<std::string_view, 3> COMPANION_SUFFIXES = {
    UserStat::PER_ROUND_SUFFIX, UserStat::FOR_DAYS_SUFFIX, UserStat::FOR_DAYS_STREAK_SUFFIX};

// Creates the companion when missing. The references that `Apply` holds stay valid through its
// later insertions, as `std::map` does not move its elements.
UserStat& Companion(std::map<std::string, UserStat>& stats, const std::string& name,
                    const char* suffix) {
    return stats[name + suffix];
}

// Updates a stat and its three companions together. `roundDay_` holds a round number in the
// per-round companion and a day number in the other records.
void Apply(MissionsSystem::User& user, const MissionsSystem::StatMod& mod) {
    const MissionsState& state = State();
    const bool inRound = user.roundActive_;
    UserStat& perRound = Companion(user.stats_, mod.name_, UserStat::PER_ROUND_SUFFIX);
    UserStat& days = Companion(user.stats_, mod.name_, UserStat::FOR_DAYS_SUFFIX);
    UserStat& streak = Companion(user.stats_, mod.name_, UserStat::FOR_DAYS_STREAK_SUFFIX);
    const auto found = user.stats_.find(mod.name_);
    if (found != user.stats_.end()) {
        UserStat& stat = found->second;
        stat.value_ =
            mod.op_ == MissionsSystem::StatOp::Set ? mod.amount_ : stat.value_ + mod.amount_;
        if (inRound) {
            // The first change of a round replaces what an earlier round left. With 9 left from
            // round 4, adding 2 in round 5 gives 2, and adding 3 more gives 5. A `Set` replaces
            // the value too.
            const bool restart =
                perRound.roundDay_ != user.round_ || mod.op_ == MissionsSystem::StatOp::Set;
            perRound.value_ = restart ? mod.amount_ : perRound.value_ + mod.amount_;
        }
        // Counts distinct days, so further changes on the same day add nothing.
        if (days.roundDay_ != state.day) ++days.value_;
        // Changes on days 100, 101 and 103 give streaks of 1, 2 and 1. A second change on the same
        // day meets neither branch and leaves the streak alone.
        if (streak.roundDay_ == state.day - 1) {
            ++streak.value_;
        } else if (streak.roundDay_ < state.day - 1) {
            streak.value_ = 1;
        }
    } else {
        // On the first change, `Add` and `Set` come to the same, as there is no earlier value.
        // From here on `StatValue` finds the stat.
        user.stats_[mod.name_].value_ = mod.amount_;
        perRound.value_ = inRound ? mod.amount_ : 0;
        days.value_ = 1;
        streak.value_ = 1;
    }
    user.stats_[mod.name_].roundDay_ = state.day;
    // Stamped outside a round as well. `StartRound` raises the number, so the next change in a
    // round still restarts the count.
    perRound.roundDay_ = user.round_;
    days.roundDay_ = state.day;
    streak.roundDay_ = state.day;
}

}  // namespace

// Applies changes in the order they were queued, which matters when `Set` and `Add` are mixed. The
// date is refreshed first because `Apply` stamps with the stored day. Without a user the queue is
// kept.
void MissionsSystem::ApplyStatMods() {
    RefreshDate();
    MissionsState& state = State();
    if (!state.user_) return;
    while (!state.statMods_.empty()) {
        const StatMod mod = std::move(state.statMods_.front());
        state.statMods_.pop_front();
        Apply(*state.user_, mod);
    }
}

// The numbers all come from one reading of the clock, so they agree even around midnight. They
// stay fixed until the next call.
void MissionsSystem::RefreshDate() {
    MissionsState& state = State();
    state.utcNow = Time::UtcNow();
    state.year = state.utcNow.Civil().year;
    state.day = DayNumber(state.utcNow);
    state.week = WeekNumber(state.utcNow);
    state.month = MonthNumber(state.utcNow);
}

// The 31st of December 2023 is 365 + 365 x 2023 = 738760 and the next day is 1 + 365 x 2024 =
// 738761, so a streak runs on over that new year.
int64_t DayNumber(DateTime date) {
    return date.DayOfYear() + DAYS_PER_YEAR_NUMBERING * date.Civil().year;
}

int64_t WeekNumber(DateTime date) {
    // Weeks start on Sunday, and week 1 is the one that holds the first of January.
    const int dayIndex = date.DayOfYear() - 1;
    // Steps back from the date's weekday to that of the first of January. The second remainder is
    // needed because C++ keeps the sign of a negative one. For Wednesday the 10th of January 2024:
    // 3 - 9 = -6, which becomes 1, Monday; then (9 + 1) / 7 + 1 gives week 2.
    const int firstWeekday =
        ((date.DayOfWeek() - dayIndex) % DAYS_PER_WEEK + DAYS_PER_WEEK) % DAYS_PER_WEEK;
    return (dayIndex + firstWeekday) / DAYS_PER_WEEK + 1;
}

// December 2023 gives 12 + 12 x 2023 = 24288 and January 2024 gives 24289, so months stay
// consecutive over the year's end.
int64_t MonthNumber(DateTime date) {
    const CivilTime civil = date.Civil();
    return civil.month + MONTHS_PER_YEAR * civil.year;
}

// Reads the stored calendar, so `RefreshDate` must have run for the number to be current.
int64_t PeriodOf(MissionsSystem::Recurs recurs) {
    switch (recurs) {
        case MissionsSystem::Recurs::Daily: return State().day;
        case MissionsSystem::Recurs::Weekly: return State().week;
        case MissionsSystem::Recurs::Monthly: return State().month;
        default: return 0;
    }
}

// The period is stamped only on creation. An existing state keeps its old stamp, which is how
// `StartOverIfDue` notices that a new period has begun.
MissionsSystem::UserAchSet& MakeSetState(const MissionsSystem::AchievementSet& set) {
    auto& sets = State().user_->achs_;
    auto found = sets.find(set.id_);
    if (found == sets.end()) {
        found = sets.emplace(set.id_, MissionsSystem::UserAchSet(State().utcNow)).first;
        found->second.dayWeekMonth_ = PeriodOf(set.recurs_);
    }
    return found->second;
}

bool IsPlainStat(std::string_view name) {
    return std::ranges::none_of(COMPANION_SUFFIXES,
                                [&](std::string_view suffix) { return name.ends_with(suffix); });
}

std::string_view BaseStatName(std::string_view name) {
    for (const std::string_view suffix : COMPANION_SUFFIXES) {
        if (name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
    }
    return name;
}

// Needs a user. No value and a value of 0 are different answers: the first fails any condition in
// `Evaluate`, the second is compared.
std::optional<int64_t> StatValue(const std::string& name) {
    const auto& stats = State().user_->stats_;
    const auto found = stats.find(name);
    return found == stats.end() ? std::nullopt : std::optional(found->second.value_);
}

bool Compare(MissionsSystem::Comparison comparison, int64_t measured, int64_t target) {
    using enum MissionsSystem::Comparison;
    switch (comparison) {
        case Equal: return measured == target;
        case NotEqual: return measured != target;
        case Greater: return measured > target;
        case GreaterEqual: return measured >= target;
        case Less: return measured < target;
        case LessEqual: return measured <= target;
    }
    // Reached only by a value outside the enumerators; such a condition does not hold.
    return false;
}

}  // namespace kerfu
