/*
 * Covers the missions that are drawn from a pool and assigned for a day: drawing, the daily cap,
 * cancelling, expiry and the reward owed once all are done. Each test packages a generated
 * document, starts the engine and calls RefreshActiveMissions to fill the "daily" set's list.
 * Missions are then completed through their own stats, or time is skipped, and the set's live
 * state is checked. Where a save matters, frames run first so that the request is served before
 * the file is read or the engine restarts.
 */
#include <set>

#include "engine/base/time.h"
#include "engine/base/workers.h"
#include "missions/missions_test.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Mission m0 waits for stat s0, m1 for s1 and so on, so a test can complete any one of them by its
// number. The "open" set has no active count and a stat that no test here adds to. The chest mixes
// usable rewards with one without an id and one with a quantity of 0.
std::string Document(int active, int count, bool rewardSets = true) {
    std::string achievements;
    for (int i = 0; i < count; ++i) {
        achievements += fmt::format(
            R"({}{{"id": "m{}", "conditions": [{{"stat": "s{}", "comparison": "GreaterEqual", "value": 1}}]}})",
            i ? "," : "", i, i);
    }
    return fmt::format(R"({{
      {}
      "achSets": [{{"id": "daily", "number-active": {}, "achievements": [{}]}},
                  {{"id": "open", "achievements": [{{"id": "x", "conditions": [{{"stat": "never", "value": 1}}]}}]}}]
    }})",
                       rewardSets ? R"("rewardSets": [{"id": "chest", "rewards": [
                          {"rewardId": "coins", "qty": 50}, {"rewardId": "", "qty": 9},
                          {"rewardId": "eggs", "qty": 0}, {"rewardId": "eggs", "qty": 2}]}],)"
                                  : "",
                       active, achievements);
}

class MissionsAssignedTest : public MissionsTest {
protected:
    void Begin(int active, int count, bool rewardSets = true) {
        Package(Document(active, count, rewardSets));
        Start();
    }

    // Gives a reference into the user's state, so a test can also change the list. The lookup
    // throws if the user has no state for the set.
    static MissionsSystem::UserAchSet& Daily() { return User().achs_.at("daily"); }

    /// Completes every assigned mission through its stat.
    static void CompleteAssigned() {
        // "m7" becomes "s7". The changes are queued for all missions first and then evaluated
        // together by Apply.
        for (const auto& id : Daily().missions_) Add("s" + id.substr(1), 1);
        Apply();
    }
};

TEST_F(MissionsAssignedTest, ARefreshDrawsMissionsAndAsksForASave) {
    Begin(3, 10);
    MissionsSystem::RefreshActiveMissions(true);
    EXPECT_EQ(Daily().missions_.size(), 3u);
    EXPECT_EQ(MissionsSystem::GetAssignedMissionsRemaining(), 3);
    EXPECT_EQ(User().lastAssignedMissions_, Time::UtcNow());
    EXPECT_EQ(MissionsSystem::GetTimeTillAssignedMissionsRefresh(), TimeSpan(24h));

    // Only the assigned ones are evaluated.
    std::string unassigned = "s0";
    // Leaves the last mission that was not drawn; with 3 of 10 assigned there are seven to find.
    for (int i = 0; i < 10; ++i) {
        if (std::ranges::find(Daily().missions_, fmt::format("m{}", i)) == Daily().missions_.end())
            unassigned = fmt::format("s{}", i);
    }
    Add(unassigned, 1);
    Apply();
    EXPECT_EQ(MissionsSystem::GetAssignedMissionsRemaining(), 3);
    Time::Skip(25h);
    // The remaining time is not held at 0: 25 hours into a window of 24 it reads an hour below.
    EXPECT_EQ(MissionsSystem::GetTimeTillAssignedMissionsRefresh(), TimeSpan(-1h));
}

TEST_F(MissionsAssignedTest, DrawsDifferWithTheRandomness) {
    std::set<std::vector<std::string>> seen;
    Begin(3, 10);
    for (int round = 0; round < 8; ++round) {
        // Cancelling closes the last draw, and the skip below starts a new window, so the daily
        // cap can't hold the next draw back.
        MissionsSystem::CancelAllMissions();
        Time::Skip(25h);  // a new day's window
        MissionsSystem::RefreshActiveMissions(true);
        seen.insert(Daily().missions_);
    }
    // Three of ten allow 120 choices, so eight draws may repeat now and then; five different ones
    // are enough. The lists are compared with their order.
    EXPECT_GT(seen.size(), 4u);
}

TEST_F(MissionsAssignedTest, ARefreshWithoutAssigningOnlyCleans) {
    Begin(2, 3);
    MissionsSystem::RefreshActiveMissions(true);
    // An id without a mission in the document must be dropped by the refresh and not counted as
    // completed today.
    Daily().missions_.push_back("unknown");
    CompleteAssigned();
    int refreshed = 0;
    const auto listening = MissionsSystem::onMissionsRefreshed.Subscribe([&] { ++refreshed; });
    Frames();  // serves the save that the assignment asked for
    // Waits for background work to end, so that the file is compared in its finished state.
    Workers::WaitUntilIdle();
    const auto written = ProgressFile();
    MissionsSystem::RefreshActiveMissions(false);
    EXPECT_THAT(Daily().missions_, IsEmpty());
    EXPECT_EQ(Daily().missionsCompletedToday, 2);
    EXPECT_EQ(refreshed, 1);
    Frames();
    Workers::WaitUntilIdle();
    // The cleaning alone asks for no save, so the file stays as it was.
    EXPECT_EQ(ProgressFile(), written);
}

TEST_F(MissionsAssignedTest, TheDailyCapHoldsNewMissionsBackUntilTheWindowRestarts) {
    Begin(2, 3);
    MissionsSystem::RefreshActiveMissions(true);
    CompleteAssigned();
    MissionsSystem::RefreshActiveMissions(true);
    EXPECT_EQ(Daily().missions_.size(), 1u);  // three a day, two of them done
    CompleteAssigned();
    MissionsSystem::RefreshActiveMissions(true);
    EXPECT_THAT(Daily().missions_, IsEmpty());
    Time::Skip(24h + 1s);
    MissionsSystem::RefreshActiveMissions(true);
    // All three missions were completed in the last window, so a new window may draw them again.
    EXPECT_EQ(Daily().missions_.size(), 2u);
}

TEST_F(MissionsAssignedTest, CancellingMarksMissionsDoneWithoutReward) {
    Begin(2, 4);
    MissionsSystem::RefreshActiveMissions(true);
    // A copy, because the list that holds the text changes during the test.
    const std::string first = Daily().missions_.front();
    MissionsSystem::CancelMission(first);
    EXPECT_EQ(MissionsSystem::GetAssignedMissionsRemaining(), 1);
    // -1 is what a stat reads before anything was added to it: cancelling doesn't count as
    // completing.
    EXPECT_EQ(Stat("achievements_completed"), -1);
    EXPECT_THAT(completed, IsEmpty());
    const auto date = Daily().completedAchs_.at(first).date_;
    Time::Skip(1min);
    MissionsSystem::CancelMission(first);  // already done: nothing changes
    EXPECT_EQ(Daily().completedAchs_.at(first).date_, date);

    MissionsSystem::CancelAllMissions();
    EXPECT_THAT(Daily().missions_, IsEmpty());
    EXPECT_EQ(Daily().completedAchs_.size(), 2u);
}

TEST_F(MissionsAssignedTest, OpenMissionsExpireADayAfterTheirAssignment) {
    Begin(3, 5);
    MissionsSystem::RefreshActiveMissions(true);
    Add(fmt::format("s{}", Daily().missions_.front().substr(1)), 1);
    Apply();
    EXPECT_EQ(MissionsSystem::GetAssignedMissionsRemaining(), 2);
    // Exactly 24 hours is already enough to expire.
    Time::Skip(24h);
    MissionsSystem::Process();
    EXPECT_THAT(Daily().missions_, IsEmpty());
    EXPECT_EQ(completed.size(), 1u);  // the others go without a completion
}

TEST_F(MissionsAssignedTest, ClearingTheMissionsMakesTheOfferOwedOnceAcrossRestarts) {
    Begin(3, 6);
    // A reward set that the document doesn't have is not taken as an offer.
    MissionsSystem::SetOfferedReward("nope");
    EXPECT_FALSE(MissionsSystem::RewardOffered());
    MissionsSystem::RefreshActiveMissions(true);
    MissionsSystem::SetOfferedReward("chest");
    int owed = 0;
    const auto listening = MissionsSystem::onRewardOwed.Subscribe([&] { ++owed; });
    CompleteAssigned();
    EXPECT_EQ(owed, 1);
    EXPECT_TRUE(MissionsSystem::RewardOwed());
    EXPECT_FALSE(MissionsSystem::RewardOffered());
    std::vector<std::string> listed;
    MissionsSystem::GetOwedRewards(
        [&](const std::string& id, int qty) { listed.push_back(fmt::format("{} {}", id, qty)); });
    // The listing gives the set as it is written, while the award below skips the entry without an
    // id and the one with quantity 0.
    EXPECT_THAT(listed, ElementsAre("coins 50", " 9", "eggs 0", "eggs 2"));
    // Lets the save go out before the restart, which reads the state back from it.
    Frames();
    Restart();
    EXPECT_TRUE(MissionsSystem::RewardOwed());

    EXPECT_TRUE(MissionsSystem::AwardOwedReward());
    EXPECT_THAT(HostMissions::grants, ElementsAre("coins 50", "eggs 2"));
    // The first award settles the debt, so a second one grants nothing, and neither does one after
    // the restart below.
    EXPECT_FALSE(MissionsSystem::AwardOwedReward());
    Frames();
    Restart();
    EXPECT_FALSE(MissionsSystem::RewardOwed());
    EXPECT_FALSE(MissionsSystem::AwardOwedReward());
    EXPECT_EQ(HostMissions::grants.size(), 2u);
}

TEST_F(MissionsAssignedTest, WithoutRewardSetsNothingIsOfferedOrOwed) {
    Begin(1, 2, /*rewardSets=*/false);
    MissionsSystem::RefreshActiveMissions(true);
    MissionsSystem::SetOfferedReward("chest");
    CompleteAssigned();
    EXPECT_FALSE(MissionsSystem::RewardOffered());
    EXPECT_FALSE(MissionsSystem::RewardOwed());
    EXPECT_FALSE(MissionsSystem::AwardOwedReward());
    // Missions count as completed whether or not a reward could be offered.
    EXPECT_TRUE(MissionsSystem::AreAssignedMissionsCompleted());
}

}  // namespace
}  // namespace kerfu
