#include <set>

#include "engine/math/random.h"
#include "screens/run/game_over/banner.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

/// Candidates whose eligibility each death decides anew.
class BannerGroupTest : public GameTest {
protected:
    GameOverBannerGroup::Banners MakeBanners(int count) {
        GameOverBannerGroup::Banners banners;
        SceneObject* home = Spawn(R"({"name": "Banners"})");
        eligible.assign(count, true);
        for (int i = 0; i < count; ++i) {
            SceneObject* root = Spawn(R"({"UIRect": {"size": 100}, "Button": {}})", home);
            root->SetName("Banner" + std::to_string(i));
            banners.push_back(std::make_shared<GameOverBanner>(
                root, nullptr, [this, i](GameOverBanner&) { return eligible[i] != 0; }));
        }
        return banners;
    }

    /// The ids placed, in order.
    static std::vector<std::string> Draw(GameOverBannerGroup& group, int& tally, int wanted) {
        std::vector<std::string> placed;
        group.Evaluate(
            tally, [&](GameOverBanner& banner) { placed.push_back(banner.ID); }, wanted);
        return placed;
    }

    std::vector<int> eligible;
};

TEST_F(BannerGroupTest, AReshuffleNeverPlacesOneTwiceNorLeavesASlotThatCouldBeFilled) {
    Random::Seed(7);
    GameOverBannerGroup group;
    const auto banners = MakeBanners(5);
    // Many deaths, so that the group wraps and reshuffles in the middle of a fill, with the
    // earlier groups having taken none, one or two slots.
    for (int death = 0; death < 200; ++death) {
        int eligibleCount = 0;
        for (int i = 0; i < 5; ++i) {
            eligible[i] = (i * 7 + death * 3) % 5 < 2 + death % 3;
            eligibleCount += eligible[i];
        }
        const int taken = death % 3;
        int tally = taken;
        group.Setup(banners);
        const auto placed = Draw(group, tally, GameOverBannerGroup::AS_MANY_AS_FIT);
        const std::set<std::string> distinct(placed.begin(), placed.end());
        ASSERT_EQ(distinct.size(), placed.size()) << "death " << death;
        ASSERT_EQ(std::ssize(placed), std::min(3 - taken, eligibleCount)) << "death " << death;
        ASSERT_EQ(tally, taken + std::ssize(placed));
        for (const std::string& id : placed) ASSERT_TRUE(eligible[id.back() - '0']) << id;
    }
}

TEST_F(BannerGroupTest, EachDeathGivesTheNextBannerItsTurn) {
    GameOverBannerGroup group;
    const auto banners = MakeBanners(2);
    std::vector<std::string> shown;
    for (int death = 0; death < 4; ++death) {
        int tally = 0;
        group.Setup(banners);
        const auto placed = Draw(group, tally, 1);
        ASSERT_EQ(placed.size(), 1U);
        shown.push_back(placed.front());
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0], shown[2]);
    EXPECT_EQ(shown[1], shown[3]);

    // With the slots full, none is tried and no turn is used up.
    int tally = GameOverBannerGroup::NUM_BANNER_SLOTS;
    EXPECT_TRUE(Draw(group, tally, 1).empty());
    tally = 0;
    EXPECT_EQ(Draw(group, tally, 1), std::vector{shown[0]});

    // None eligible: nothing is placed, and the draw ends.
    eligible.assign(2, false);
    tally = 0;
    EXPECT_TRUE(Draw(group, tally, GameOverBannerGroup::AS_MANY_AS_FIT).empty());
    EXPECT_EQ(tally, 0);
}

}  // namespace
}  // namespace kerfu
