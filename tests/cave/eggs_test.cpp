#include "core/save/game_data.h"
#include "engine/base/time.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "support/cave_test.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::StartsWith;

class EggsTest : public CaveTest {
protected:
    static RewardChestManager& Store() { return RewardChestManager::Instance(); }
    static void Collect(int tier) { Store().AddChest(std::make_shared<RewardChest>(tier)); }

    static void VisitNest() {
        Click("ScreenTabs/Egg");
        RunFor(2);
    }
};

TEST_F(EggsTest, AnEggHatchesWhileTheGameIsClosedAndPaysOnce) {
    Collect(1);
    Enter();
    VisitNest();
    Click("RewardEggs/Slot0");
    const DateTime due = Store().chests.at(0)->openDate;

    Restart();
    VisitNest();
    const DateTime tapped = due - 3h;
    Time::Skip(tapped + 54min + 50500ms - Time::UtcNow());
    Frames();
    EXPECT_THAT(Texts(), Contains("2:05.09"));

    Restart(3h);
    VisitNest();
    Click("RewardEggs/Slot0");
    Click("Buttons/Collect");
    RunFor(4);
    const int paid = GameData::GetTotalCoinCount();
    EXPECT_GT(paid, 0);

    Restart();
    EXPECT_EQ(GameData::GetTotalCoinCount(), paid);
    EXPECT_TRUE(Store().chests.empty());
}

TEST_F(EggsTest, OnlyOneHatchesAtATimeAndAVideoRushesIt) {
    Collect(1);
    Collect(0);
    Enter();
    VisitNest();
    EXPECT_TRUE(Shows("RewardEggs/Slot1"));
    Click("RewardEggs/Slot0");
    const DateTime due = Store().chests[0]->openDate;
    EXPECT_FALSE(Shows("RewardEggs/Slot1"));

    Click("RewardEggs/Slot0");
    Click("Root/UseAd");
    RunFor(8);
    EXPECT_LE(Store().chests[0]->openDate, due - 1h);
}

TEST_F(EggsTest, QuittingAtTheDailyPrizeKeepsTheCoinsAndStartsTheCooldown) {
    Enter();
    VisitNest();
    Click("Root/DailyEgg");
    ASSERT_TRUE(RunUntil([] { return Shows("Buttons/Equip"); }));

    Restart();
    VisitNest();
    Click("Root/DailyEgg");
    EXPECT_EQ(GameData::GetTotalCoinCount(), 200);
    EXPECT_THAT(Texts(), Contains(StartsWith("5:59.")));
}

TEST_F(EggsTest, AVideoDoublesTheCoins) {
    Enter();
    VisitNest();
    Click("Root/DailyEgg");
    Click("Line2/Doubler");
    RunFor(12);
    EXPECT_EQ(GameData::GetTotalCoinCount(), 400);
}

}  // namespace
}  // namespace kerfu
