/*
 * Drives the missions engine with one document that has open-ended, daily, weekly, monthly and
 * dated sets, and with a clock that the tests move. Stats are queued with Add and take effect when
 * they are applied, which also updates their per-round, day and streak companions. Apply then
 * evaluates missions and ranks. Completions and rewards go out at once or, during a round, wait
 * for its end, where listeners receive them as stubs. The tests read the user's state, the list of
 * completions and the host's grants.
 */
#include "engine/base/time.h"
#include "missions/missions_test.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The game starts at noon on Wednesday, 10 March 2027.
const std::string SETS = R"({
  "stats": ["listed", "rounds"],
  "ranks": [
    {"id": "low", "stat": "distance", "value": 0, "rewardId": "coins", "qty": 1},
    {"id": "mid", "stat": "distance", "value": 100, "rewardId": "coins", "qty": 10},
    {"id": "high", "stat": "distance", "value": 500, "rewardId": "eggs", "qty": 3}
  ],
  "achSets": [
    {"id": "career", "achievements": [
      {"id": "ten", "conditions": [{"stat": "distance", "comparison": "GreaterEqual", "value": 10}]},
      {"id": "listed", "conditions": [{"stat": "listed", "comparison": "GreaterEqual", "value": 10}]},
      {"id": "unlisted", "conditions": [{"stat": "unlisted", "comparison": "GreaterEqual", "value": 10}]},
      {"id": "pair", "conditions": [
        {"stat": "coins", "comparison": "GreaterEqual", "value": 5},
        {"stat": "tucks_per_round", "comparison": "GreaterEqual", "value": 2}]},
      {"id": "rich", "title": "Earn {0}", "conditions": [{"stat": "coins_per_round", "comparison": "GreaterEqual", "value": 3}],
       "rewards": [{"rankId": "low", "rewardId": "coins", "qty": 7}, {"rankId": "high", "rewardId": "coins", "qty": 70}]}
    ]},
    {"id": "day", "recurs": "Daily", "achievements": [{"id": "daily-run", "conditions": [{"stat": "rounds", "comparison": "GreaterEqual", "value": 1}]}]},
    {"id": "week", "recurs": "Weekly", "achievements": [{"id": "weekly-run", "conditions": [{"stat": "rounds", "comparison": "GreaterEqual", "value": 1}]}]},
    {"id": "month", "recurs": "Monthly", "achievements": [{"id": "monthly-run", "conditions": [{"stat": "rounds", "comparison": "GreaterEqual", "value": 1}]}]},
    {"id": "closed", "ends": "2027-03-10T13:00:00+02:00", "achievements": [{"id": "late"}]},
    {"id": "open", "ends": "2027-03-10T11:00:00-02:00", "achievements": [{"id": "gift", "title": "A {0} gift {"}]}
  ]
})";

class MissionsEngineTest : public MissionsTest {
protected:
    // The package must be in place before the start. Starting already evaluates once, so a mission
    // without conditions is complete before a test's first line.
    void SetUp() override {
        Package(SETS);
        Start();
    }

    /// Whether the set's state holds the achievement as completed.
    static bool Done(const std::string& set, const std::string& ach) {
        // Looks the set up with find, because a set that is closed by its dates has no state, and
        // that must read as "not done" instead of throwing.
        const auto found = User().achs_.find(set);
        return found != User().achs_.end() && found->second.completedAchs_.contains(ach);
    }
};

// Uses the base fixture, which leaves the engine unstarted, so the round calls meet no user. They
// must do nothing, and the round number still begins at 0 afterwards.
TEST_F(MissionsTest, RoundsBeforeTheEngineStartsAreNotCounted) {
    ASSERT_EQ(MissionsSystem::CurrentUser(), nullptr);
    MissionsSystem::StartRound();
    EXPECT_FALSE(MissionsSystem::roundActive());
    MissionsSystem::EndRound();
    MissionsSystem::CancelRound();
    Package(SETS);
    Start();
    EXPECT_EQ(User().round_, 0);
    MissionsSystem::StartRound();
    EXPECT_TRUE(MissionsSystem::roundActive());
}

TEST_F(MissionsEngineTest, CompanionStatsCountRoundsDaysAndStreaks) {
    Add("coins", 5);
    MissionsSystem::ApplyStatMods();
    EXPECT_EQ(Stat("coins"), 5);
    // Reads 0 and not -1: the companion was created along with the stat, but nothing is counted
    // into it outside a round.
    EXPECT_EQ(Stat("coins_per_round"), 0);  // outside a round
    EXPECT_EQ(Stat("coins_days"), 1);
    EXPECT_EQ(Stat("coins_day_streak"), 1);

    MissionsSystem::StartRound();
    Add("coins", 4);
    Add("coins", 1);
    MissionsSystem::ApplyStatMods();
    EXPECT_EQ(Stat("coins_per_round"), 5);
    EXPECT_EQ(Stat("coins_days"), 1);  // the same day
    // Starting a round while another is active begins a new one, without EndRound in between.
    MissionsSystem::StartRound();
    Add("coins", 2);
    MissionsSystem::ApplyStatMods();
    EXPECT_EQ(Stat("coins_per_round"), 2);  // a new round starts over
    MissionsSystem::Stats().Set("coins", 40);
    MissionsSystem::ApplyStatMods();
    // Set writes the value itself into the round's count: 40, not the 2 from before plus the rise
    // of the total from 12 to 40.
    EXPECT_EQ(Stat("coins_per_round"), 40);

    for (int day = 0; day < 2; ++day) {
        Time::Skip(24h);
        Add("coins", 1);
        MissionsSystem::ApplyStatMods();
    }
    EXPECT_EQ(Stat("coins_day_streak"), 3);
    EXPECT_EQ(Stat("coins_days"), 3);
    // Two days on, one day was missed, so the streak begins again at 1 while the count of days
    // just goes on.
    Time::Skip(48h);
    Add("coins", 1);
    MissionsSystem::ApplyStatMods();
    EXPECT_EQ(Stat("coins_day_streak"), 1);
    EXPECT_EQ(Stat("coins_days"), 4);
}

TEST_F(MissionsEngineTest, ASingleConditionCountsFromTheValueFirstSeen) {
    Add("distance", 50);
    Apply();  // first seen at 50: the baseline
    // With the baseline at 50 the mission needs 60: 59 is not enough, and the next 1 completes it.
    Add("distance", 9);
    Apply();
    EXPECT_FALSE(Done("career", "ten"));
    Add("distance", 1);
    Apply();
    EXPECT_TRUE(Done("career", "ten"));

    // A stat that the document lists counts from 0; one that it doesn't, from its first value.
    Add("listed", 10);
    Add("unlisted", 10);
    Apply();
    EXPECT_TRUE(Done("career", "listed"));
    EXPECT_FALSE(Done("career", "unlisted"));
    // The baseline was taken at 10, so the second 10 brings the progress to the required 10.
    Add("unlisted", 10);
    Apply();
    EXPECT_TRUE(Done("career", "unlisted"));
    // Later evaluations must not complete a finished mission again.
    EXPECT_EQ(std::ranges::count(completed, "ten"), 1);
}

TEST_F(MissionsEngineTest, SeveralConditionsMustHoldAtOneEvaluation) {
    MissionsSystem::StartRound();
    Add("coins", 5);
    Add("tucks", 1);
    Apply();
    EXPECT_FALSE(Done("career", "pair"));
    // Not both held: the baselines moved to now, and the per-round stat starts again.
    EXPECT_EQ(User().achs_.at("career").inProgressAchs_.at("pair").statBases_.at("coins"), 5);
    // The first tuck is lost with the failed evaluation, so two new ones are needed below.
    EXPECT_EQ(Stat("tucks_per_round"), 0);
    Add("coins", 5);
    // The coins now stand at 10, which is 5 above the moved baseline, and the round has 2 tucks,
    // so both conditions hold together.
    Add("tucks", 2);
    Apply();
    EXPECT_TRUE(Done("career", "pair"));
    EXPECT_EQ(Stat("tucks_per_round"), 0);  // reset on completion too
}

TEST_F(MissionsEngineTest, AMissionWithoutConditionsCompletesAtOnceWithGoalZero) {
    // No Add or Apply is needed: the start itself completed it. The set is open because its end,
    // 11:00 at -02:00, is 13:00 UTC.
    EXPECT_TRUE(Done("open", "gift"));
    // Stray braces from a document are left as they stand.
    EXPECT_THAT(titles, testing::Contains("A 0 gift {"));
}

TEST_F(MissionsEngineTest, SetsOpenAndCloseByTheirDatesInUtc) {
    // Ends at 11:00 UTC, an hour before the start, while the other ends at 13:00 UTC.
    EXPECT_FALSE(User().achs_.contains("closed"));
    EXPECT_THAT(completed, testing::Not(testing::Contains("late")));
    // One second past 13:00 UTC the open set has ended too, and its state is removed along with
    // its completion.
    Time::Skip(1h + 1s);
    MissionsSystem::Process();
    EXPECT_FALSE(User().achs_.contains("open"));
}

TEST_F(MissionsEngineTest, RecurringSetsStartOverAtTheirUtcBoundaries) {
    Add("rounds", 1);
    Apply();
    EXPECT_TRUE(Done("day", "daily-run") && Done("week", "weekly-run") &&
                Done("month", "monthly-run"));
    const auto periods = [&] {
        return std::vector{User().achs_.at("day").dayWeekMonth_,
                           User().achs_.at("week").dayWeekMonth_,
                           User().achs_.at("month").dayWeekMonth_};
    };
    // 10 March is day 31 + 28 + 10 = 69 of the year. Weeks begin on Sunday and 1 January 2027 is a
    // Friday, so week 2 begins on 3 January and week 11 on 7 March.
    EXPECT_EQ(periods(), (std::vector<int64_t>{69 + 365 * 2027, 11, 3 + 12 * 2027}));

    // The flags say which sets must have started over after the skip, that is, lost their
    // completion.
    struct Step {
        TimeSpan skip;
        bool day, week, month;
    };
    // From noon, Wednesday 10 March: to 23:59:59, then past midnight, to Saturday night, past
    // Sunday midnight, and past the end of the month.
    const Step steps[] = {{11h + 59min + 59s, false, false, false},
                          {1s, true, false, false},
                          {3 * 24h - 1s, true, false, false},
                          {1s, true, true, false},
                          {18 * 24h, true, true, true}};
    for (const auto& [skip, day, week, month] : steps) {
        Time::Skip(skip);
        MissionsSystem::Process();
        // Process alone has to notice the new period; no stat has changed since the last step.
        EXPECT_EQ(!Done("day", "daily-run"), day) << ToSeconds(skip);
        EXPECT_EQ(!Done("week", "weekly-run"), week) << ToSeconds(skip);
        EXPECT_EQ(!Done("month", "monthly-run"), month) << ToSeconds(skip);
        // Completes whatever has started over, so that the next step again begins with all three
        // done.
        Add("rounds", 1);
        Apply();
    }
}

TEST_F(MissionsEngineTest, TheCalendarNumbersKeepTheirOddities) {
    const auto at = [](int year, int month, int day) {
        return DateTime::FromCivil({.year = year, .month = month, .day = day});
    };
    // The day number is 365 * year + day of the year. 31 December 2028 is day 366 of a leap year
    // and gives the same number as day 1 of 2029, so a daily set sees no new day between them.
    EXPECT_EQ(DayNumber(at(2028, 12, 31)), DayNumber(at(2029, 1, 1)));
    EXPECT_EQ(WeekNumber(at(2027, 1, 1)), 1);                           // a Friday
    EXPECT_EQ(WeekNumber(at(2027, 1, 3)), 2);                           // the Sunday after it
    // Both dates fall in week 6. The number holds no year, so a weekly set can't tell them apart.
    EXPECT_EQ(WeekNumber(at(2027, 2, 3)), WeekNumber(at(2028, 2, 2)));  // years don't count
    EXPECT_EQ(WeekNumber(at(2027, 12, 31)), 53);
    EXPECT_EQ(MonthNumber(at(2027, 12, 31)) + 1, MonthNumber(at(2028, 1, 1)));
}

TEST_F(MissionsEngineTest, APromotionJumpsToTheHighestRankReached) {
    EXPECT_EQ(User().rankId_, "low");
    // 600 passes the steps at 100 and 500 together. Ranks go by the stat's total, not by a
    // baseline, so the first value seen already counts.
    Add("distance", 600);
    Apply();
    EXPECT_EQ(User().rankId_, "high");
    // Outside a round and without a listener, only the highest rank's reward comes, at once.
    EXPECT_THAT(HostMissions::grants, ElementsAre("eggs 3"));
}

TEST_F(MissionsEngineTest, RoundsHoldDeliveriesUntilTheirEnd) {
    std::vector<std::string> toasts, notices;
    const auto toasting = MissionsSystem::onMissionCompleteToastie.Subscribe(
        [&](const auto& stub) { toasts.push_back(stub.id); });
    // The engine's start left "gift" waiting, as nobody was listening for it. The toast comes
    // during the round, while notices and rewards are held back.
    MissionsSystem::StartRound();
    Add("coins", 3);
    Add("distance", 150);
    Apply();
    EXPECT_THAT(toasts, ElementsAre("rich"));
    EXPECT_THAT(HostMissions::grants, IsEmpty());  // the promotion waits for the round's end

    // Both listeners have to be in place before EndRound, which is what hands out the waiting
    // stubs.
    std::vector<MissionsSystem::CompletionStubContainer> stubs;
    const auto noticing = MissionsSystem::onMissionCompleteNotification.Subscribe(
        [&](const auto& stub) { stubs.push_back(stub); });
    const auto ranking = MissionsSystem::onRankUpNotification.Subscribe(
        [&](const auto& stub) { stubs.push_back(stub); });
    MissionsSystem::EndRound();
    // What waited for a listener since the start and what the round kept, then what its count
    // of rounds completed after it.
    std::vector<std::string> ids;
    for (const auto& stub : stubs) ids.push_back(stub.id);
    // "ten" is absent because the 150 was its first value and became its baseline. The three
    // recurring missions come last, as EndRound's own count of a round completes them.
    EXPECT_THAT(ids, ElementsAre("gift", "rich", "mid", "daily-run", "weekly-run", "monthly-run"));
    // The title's {0} is filled with the goal, the 3 coins that the mission asks for in a round.
    EXPECT_EQ(stubs[1].title, "Earn 3");
    // With listeners attached, a reward is granted when its stub's callback is called, not when
    // the stub is delivered.
    for (const auto& stub : stubs) stub.onComplete();
    // Mission rewards follow the rank held when they are handed out: "rich" has none for "mid".
    EXPECT_THAT(HostMissions::grants, ElementsAre("coins 10"));
    EXPECT_EQ(Stat("rounds"), 1);
    // The round that ends still counts itself, so the per-round companion also reads 1.
    EXPECT_EQ(Stat("rounds_per_round"), 1);
}

TEST_F(MissionsEngineTest, ACancelledRoundIsNotCounted) {
    MissionsSystem::StartRound();
    MissionsSystem::CancelRound();
    EXPECT_FALSE(MissionsSystem::roundActive());
    MissionsSystem::StartRound();
    MissionsSystem::EndRound();
    EXPECT_EQ(Stat("rounds"), 1);
    // The round number moves on with each start, cancelled or not, while the stat counts rounds
    // that were ended.
    EXPECT_EQ(User().round_, 2);
}

TEST_F(MissionsEngineTest, QueuedChangesWaitForTheBatchInterval) {
    // Empties the queue left by the start, so the waits below are measured from a known batch.
    Frames();  // applies "logged_in"
    Time::Skip(4s);
    Frames();
    EXPECT_EQ(Stat("logged_in"), 1);
    Time::Skip(3s);
    Add("coins", 1);
    Frames();
    // -1 shows that the change is still queued 3 seconds after the last batch; one second more
    // lets it through.
    EXPECT_EQ(Stat("coins"), -1);
    Time::Skip(1s);
    Frames();
    EXPECT_EQ(Stat("coins"), 1);
}

TEST_F(MissionsEngineTest, ProgressiveStatsAddTheDifferencesOfTotals) {
    EXPECT_TRUE(MissionsSystem::UpdateProgressiveStat("coins", 5));  // only marks
    EXPECT_FALSE(MissionsSystem::UpdateProgressiveStat("coins", 0));
    EXPECT_TRUE(MissionsSystem::UpdateProgressiveStat("coins", 7));
    MissionsSystem::ApplyStatMods();
    // The input is a series of running totals, 5, 0 and 7, and these must not be summed to 12.
    EXPECT_EQ(Stat("coins"), 7);
}

TEST_F(MissionsEngineTest, ActionsFromOtherThreadsRunOnePerFrame) {
    int ran = 0;
    std::thread([&] {
        // The thread is joined before the first frame, so all three actions are queued by then.
        // The counter needs no lock, since the actions run on the main thread.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(MissionsSystem::PostToMainThread([&] { ++ran; }));
    }).join();
    Frames();
    EXPECT_EQ(ran, 1);
    Frames(2);
    EXPECT_EQ(ran, 3);
}

}  // namespace
}  // namespace kerfu
