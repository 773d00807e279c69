/*
 * Checks the listings that MissionsSystem hands out through callbacks (missions and achievements,
 * the player's rank, the rank ladder) and the ticker that scrolls such data as text. Small helpers
 * collect the callbacks into plain values. The list tests start the engine by itself and then edit
 * the user record by hand, because a listing is worked out from that record when it is asked for.
 * The ticker tests load a scene that places the engine, and set the static feed function before
 * loading it.
 */
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/scenes.h"
#include "missions/missions_state.h"
#include "missions/missions_test.h"
#include "missions/stats_ticker.h"

namespace kerfu {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

const std::string DOCUMENT = R"({
  "stats": ["distance", "coins"],
  "ranks": [{"id": "a", "title": "Pebble", "stat": "distance", "value": 100},
            {"id": "b", "stat": "distance", "value": 300, "rewardId": "eggs", "qty": 2},
            {"id": "c", "stat": "distance", "value": 300}],
  "achSets": [
    {"id": "limited", "number-active": 2, "achievements": [
      {"id": "l0", "conditions": [{"stat": "coins", "comparison": "GreaterEqual", "value": 1}]},
      {"id": "l1", "conditions": [{"stat": "coins", "comparison": "GreaterEqual", "value": 100}]},
      {"id": "l2", "conditions": [{"stat": "coins", "comparison": "GreaterEqual", "value": 100}]}]},
    {"id": "all", "achievements": [
      {"id": "ratios", "title": "Roll {0} m", "reward": {"rewardId": "coins", "qty": 5}, "conditions": [
        {"stat": "distance", "comparison": "GreaterEqual", "value": 10},
        {"stat": "coins", "comparison": "NotEqual", "value": 3},
        {"stat": "coins", "comparison": "LessEqual", "value": 0},
        {"stat": "coins_per_round", "comparison": "GreaterEqual", "value": 1}]},
      {"id": "zero", "conditions": [{"stat": "coins", "comparison": "GreaterEqual", "value": 0}]},
      {"id": "foreign", "conditions": [{"stat": "unshipped", "comparison": "Greater", "value": 1}]},
      {"id": "empty"}
    ]}
  ]
})";

struct Listed {
    std::string id;
    std::string name;
    float ratio;
    std::vector<std::string> rewards;
    std::vector<int> qtys;
};

class MissionsListsTest : public MissionsTest {
protected:
    void SetUp() override {
        Package(DOCUMENT);
        Start();
    }

    // Collects one listing. The size arrives through a callback of its own, and count starts at -1
    // so that a size never announced fails the check even for an empty list.
    static std::vector<Listed> Entries() {
        int count = -1;
        std::vector<Listed> entries;
        MissionsSystem::CreateAchievementStubs(
            [&](int size) { count = size; },
            [&](const auto& id, const auto& name, const auto&, float ratio, const auto& rewards,
                const auto& qtys, const auto&) {
                entries.push_back({id, name, ratio, rewards, qtys});
            });
        EXPECT_EQ(count, std::ssize(entries));
        return entries;
    }

    // Stays empty when the engine does not call back, as for a rank id that the document lacks.
    // The value is the amount gained past the rank's own threshold.
    static std::optional<std::tuple<int, float, int64_t, int64_t>> RankStub() {
        std::optional<std::tuple<int, float, int64_t, int64_t>> stub;
        MissionsSystem::CreateRankStub(
            [&](int index, const auto&, const auto&, float progress, int64_t value,
                int64_t toNext) { stub.emplace(index, progress, value, toNext); });
        return stub;
    }
};

TEST_F(MissionsListsTest, MissionsAndAchievementsAreListedWithTheirProgress) {
    MissionsSystem::RefreshActiveMissions(true);
    auto& limited = User().achs_.at("limited");
    // One of the two missions done, the other untouched.
    limited.missions_ = {"l1", "l0"};
    // With its in-progress record gone, l1 lists as 0 although the player will hold 25 of its 100
    // coins.
    limited.inProgressAchs_.erase("l1");
    Add("coins", 25);
    Add("distance", 25);
    Apply();
    ASSERT_TRUE(limited.completedAchs_.contains("l0"));
    // Set after Apply(), so that coins measure 25 - 25 = 0 while distance keeps 25 - 0 = 25.
    User().achs_.at("all").inProgressAchs_.at("ratios").statBases_ = {{"distance", 0},
                                                                      {"coins", 25}};

    std::vector<std::string> ids;
    for (const auto& entry : Entries()) ids.push_back(entry.id);
    // Set order, with only the assigned ones of the limited set; "foreign" is left out.
    EXPECT_THAT(ids, ElementsAre("l0", "l1", "ratios", "zero", "empty"));
    // The third ratio comes to 4.5 / 4 = 1.125: a condition that is exceeded counts beyond 1, and
    // the mean is not capped.
    const auto entries = Entries();
    EXPECT_EQ(entries[0].ratio, 1);
    EXPECT_EQ(entries[1].ratio, 0);
    // Measured from the baselines: 25 of 10 is 2.5, 0 differs from 3, 0 is at most 0, and
    // per-round stats show nothing.
    EXPECT_THAT(entries[2].ratio, FloatEq((2.5f + 1 + 1 + 0) / 4));
    EXPECT_EQ(entries[2].name, "Roll 10 m");
    EXPECT_THAT(entries[2].rewards, ElementsAre("coins", "coins", "coins"));
    EXPECT_THAT(entries[2].qtys, ElementsAre(5, 5, 5));
    EXPECT_EQ(entries[4].ratio, 1);  // done at once, without conditions
}

// A ratio to 0 cannot be had by dividing, so it is 1 when the measured amount satisfies the
// condition and 0 when not. With 1 coin, a baseline of 0 measures 1 and a baseline of 2 measures
// -1.
TEST_F(MissionsListsTest, AZeroTargetShowsWhetherItIsMet) {
    auto& all = User().achs_.at("all");
    Add("coins", 1);
    // Process() is left out, so that nothing evaluates and completes the achievement before it is
    // listed.
    MissionsSystem::ApplyStatMods();
    all.inProgressAchs_["zero"].statBases_["coins"] = 0;
    EXPECT_EQ(Entries().at(1).id, "zero");
    EXPECT_EQ(Entries().at(1).ratio, 1);
    all.inProgressAchs_["zero"].statBases_["coins"] = 2;  // measured -1: not met
    EXPECT_EQ(Entries().at(1).ratio, 0);
}

// Progress is the amount past the current threshold over the span to the next: at 250, (250 - 100)
// / (300 - 100) = 0.75. With no distance recorded the amount is given as 0 and not as -100,
// whereas a recorded 250 under rank b gives 250 - 300 = -50.
TEST_F(MissionsListsTest, TheRankStubShowsProgressTowardsTheNext) {
    EXPECT_EQ(User().rankId_, "a");
    EXPECT_EQ(RankStub(), std::tuple(0, 0.0f, 0, 200));  // no distance yet
    Add("distance", 250);
    MissionsSystem::ApplyStatMods();
    EXPECT_EQ(RankStub(), std::tuple(0, 0.75f, 150, 200));

    // Two ranks at one threshold: a span of 0 shows whether it is reached.
    User().rankId_ = "b";
    EXPECT_EQ(RankStub(), std::tuple(1, 0.0f, -50, 0));
    Add("distance", 50);
    MissionsSystem::ApplyStatMods();
    EXPECT_EQ(RankStub(), std::tuple(1, 1.0f, 0, 0));
    User().rankId_ = "c";
    EXPECT_EQ(RankStub(), std::tuple(2, 1.0f, 0, 0));
    User().rankId_ = "unknown";
    EXPECT_FALSE(RankStub());

    std::vector<std::string> ladder;
    MissionsSystem::CreateOtherRankStubs(
        [&](int count) { ladder.push_back(std::to_string(count)); },
        [&](int i, const auto& name, const auto&, int64_t value, const auto& reward, int64_t qty) {
            ladder.push_back(fmt::format("{} {} {} {} {}", i, name, value, reward, qty));
        });
    // Untitled ranks fall back to a text key built from their id. An empty reward name leaves two
    // blanks before the quantity.
    EXPECT_THAT(ladder, ElementsAre("3", "0 Pebble 100  0", "1 rank.b.title 300 eggs 2",
                                    "2 rank.c.title 300  0"));
}

/// The host scene, whose ticker shows a feed of names and values.
class StatsTickerTest : public MissionsTest {
protected:
    // Start() is not called, since the scene brings its own engine. The feed function is static
    // and outlives the test, so it captures nothing and is set anew each time.
    void SetUp() override {
        Package(DOCUMENT);
        // The feed comes from the engine, which the scene places before the ticker.
        StatsTicker::GetTickerStatsFunc = [] {
            std::vector<std::string> feed;
            MissionsSystem::CreateRankStub(
                [&](int, const std::string& name, const auto&, float, int64_t, int64_t) {
                    feed = {"Rank", name};
                });
            int missions = 0;
            // Just the size is wanted. It is 3, for "ratios", "zero" and "empty": no limited
            // mission is assigned here, and "foreign" does not count.
            MissionsSystem::CreateAchievementStubs([&](int count) { missions = count; },
                                                   [](const auto&...) {});
            feed.push_back("Missions");
            feed.push_back(std::to_string(missions));
            return feed;
        };
        Scenes::Load("MissionsTest/Host");
        Frames(2);
        ticker = Scenes::FindFirst<StatsTicker>();
        ASSERT_TRUE(ticker);
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& text : ticker->ActiveTexts()) texts.push_back(text->Text());
        return texts;
    }

    StatsTicker* ticker = nullptr;
};

TEST_F(StatsTickerTest, NamesAndValuesTakeTurnsWithTheirGapsAndStartOver) {
    ASSERT_TRUE(MissionsSystem::instance);
    const auto texts = Texts();
    ASSERT_GE(texts.size(), 6u);
    EXPECT_THAT(std::vector(texts.begin(), texts.begin() + 6),
                ElementsAre("Rank", "Pebble", "Missions", "3", "Rank", "Pebble"));
    const auto& active = ticker->ActiveTexts();
    for (size_t i = 1; i < active.size(); ++i) {
        const UIRect& before = UIRect::Of(*active[i - 1]->Object());
        // Measured from the right edge of one text to the left edge of the next. Odd i is a value
        // after its name, 0.33 * 90 = 29.7 apart; even i begins a new pair, 90 apart.
        const float gap = UIRect::Of(*active[i]->Object()).AnchoredPosition().x -
                          before.AnchoredPosition().x - before.Size().x;
        EXPECT_NEAR(gap, i % 2 == 1 ? 0.33f * 90 : 90, 0.01) << i;
    }
    // The row fills the ticker, and scrolls to the left at its speed.
    EXPECT_GE(UIRect::Of(*active.back()->Object()).AnchoredPosition().x, 1200);
    const float x = UIRect::Of(*active.front()->Object()).AnchoredPosition().x;
    Frames(15);
    EXPECT_NEAR(UIRect::Of(*active.front()->Object()).AnchoredPosition().x, x - 30, 0.01);

    // Texts leave on the left and come back from their pools; the feed goes on in turn.
    Frames(500);
    const std::vector<std::string> feed = StatsTicker::GetTickerStatsFunc();
    const auto now = Texts();
    // The four texts differ, so the first one on show fixes the place in the feed from which the
    // rest must follow, wrapping at 4.
    const auto first = std::ranges::find(feed, now.front()) - feed.begin();
    for (size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], feed[(first + i) % 4]) << i;
    EXPECT_GE(UIRect::Of(*ticker->ActiveTexts().back()->Object()).AnchoredPosition().x, 1200);
}

// Covers a feed function that is not set and one that returns nothing. Switching the object off
// and on makes the ticker read the feed again, and it has to hide itself during that call, before
// a frame passes.
TEST_F(StatsTickerTest, AnEmptyFeedHidesTheTicker) {
    for (const auto& feed :
         {std::function<std::vector<std::string>()>(),
          std::function<std::vector<std::string>()>([] { return std::vector<std::string>(); })}) {
        StatsTicker::GetTickerStatsFunc = feed;
        ticker->Object()->SetActive(false);
        ticker->Object()->SetActive(true);
        EXPECT_FALSE(ticker->Object()->IsActiveSelf());
        EXPECT_TRUE(ticker->ActiveTexts().empty());
        Frames();
    }
}

}  // namespace
}  // namespace kerfu
