/*
 * Plays the egg nest through its screens, then tests the saved block of the egg store directly.
 * Eggs go into the shared store before Enter, and the tests then tap cards and read the result
 * back from the store, the coin count or the texts on screen. Waiting is done by skipping the
 * clock or by restarting with time passed, so hours of hatching take moments. The order matters:
 * an egg collected, the cave entered, the nest visited, and only then a tap.
 */
#include <cstring>

#include "core/save/game_data.h"
#include "engine/assets/resources.h"
#include "engine/base/binary_reader.h"
#include "engine/base/binary_writer.h"
#include "engine/base/enum_names.h"
#include "engine/base/time.h"
#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "screens/frontend/eggs/reward_egg_screen.h"
#include "support/cave_test.h"
#include "ui/screens/egg_payment_popup.h"

namespace kerfu {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::StartsWith;
using Status = RewardChest::Status;

class EggsTest : public CaveTest {
protected:
    static RewardChestManager& Store() { return RewardChestManager::Instance(); }
    static void Collect(int tier) { Store().AddChest(std::make_shared<RewardChest>(tier)); }
    // Compared by name, so that a failure prints a readable status.
    static std::string_view StatusOf(size_t egg) {
        return EnumName(Store().chests.at(egg)->status);
    }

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
    // Skips to a moment counted from the due date, whatever time the restart took. 54 min 50.5 s
    // after the tap, 2 h 5 min 9.5 s of the three hours remain, shown as 2:05.09 with the half
    // second cut off.
    Time::Skip(tapped + 54min + 50500ms - Time::UtcNow());
    Frames();
    EXPECT_THAT(Texts(), Contains("2:05.09"));

    // Three hours more is longer than what was left, so the egg is due when the nest comes up.
    Restart(3h);
    VisitNest();
    Click("RewardEggs/Slot0");
    Click("Buttons/Collect");
    RunFor(4);
    const int paid = GameData::GetTotalCoinCount();
    EXPECT_GT(paid, 0);

    // A second start shows that both the payment and the egg's removal were saved.
    Restart();
    EXPECT_EQ(GameData::GetTotalCoinCount(), paid);
    EXPECT_TRUE(Store().chests.empty());
}

TEST_F(EggsTest, OnlyOneHatchesAtATimeAndAVideoRushesIt) {
    Collect(0);
    Collect(1);
    Enter();
    VisitNest();
    EXPECT_TRUE(Shows("RewardEggs/Slot1"));
    Click("RewardEggs/Slot0");
    const DateTime due = Store().chests[0]->openDate;
    // Starting the first egg hides the other's card, which was there a moment ago.
    EXPECT_FALSE(Shows("RewardEggs/Slot1"));

    // The same card again: on an egg that is counting down, the tap brings up the offer to rush
    // it.
    Click("RewardEggs/Slot0");
    // The offer pictures the egg of the tier that is rushed.
    const Image& pictured =
        *Scenes::FindAll<EggPaymentPopup>().at(0)->Object()->Require<Image>("Root/Egg");
    EXPECT_EQ(pictured.GetSprite(), Resources::Load<Sprite>("Images/Icons/Egg0"));
    Click("Root/UseAd");
    RunFor(8);
    // The video must bring the date forward by at least an hour.
    EXPECT_LE(Store().chests[0]->openDate, due - 1h);
}

/// Eggs kept from an earlier visit, and which of their cards the nest shows when it comes up.
struct KeptEggs {
    std::string name;
    // In the order of the slots; `shown` needs one entry for each of these.
    std::vector<Status> kept;
    std::vector<bool> shown;
};

// Found by GoogleTest through its name, so that failures print the case's name instead of raw
// bytes.
void PrintTo(const KeptEggs& eggs, std::ostream* out) {
    *out << eggs.name;
}

class KeptEggsTest : public EggsTest, public testing::WithParamInterface<KeptEggs> {
protected:
    static std::string Slot(size_t index) { return "RewardEggs/Slot" + std::to_string(index); }
};

// The last egg kept has not started. A tap on it starts it unless another is counting down, and
// then only its own card is left.
TEST_P(KeptEggsTest, OnlyACountdownHoldsBackTheNextEgg) {
    const KeptEggs& eggs = GetParam();
    for (const Status status : eggs.kept) {
        // Hatched eggs are an hour past due and the others five hours off, so no egg changes its
        // status by time during the test.
        const DateTime due = Time::UtcNow() + (status == Status::ReadyToOpen ? -1h : 5h);
        Store().AddChest(std::make_shared<RewardChest>(1, due, status));
    }
    Enter();
    VisitNest();
    for (size_t slot = 0; slot < eggs.kept.size(); ++slot) {
        EXPECT_EQ(Shows(Slot(slot)), eggs.shown[slot]) << Slot(slot);
    }

    const size_t last = eggs.kept.size() - 1;
    if (eggs.shown[last]) {
        Click(Slot(last));
        EXPECT_EQ(StatusOf(last), "CountingDown");
        for (size_t slot = 0; slot < last; ++slot) EXPECT_FALSE(Shows(Slot(slot))) << Slot(slot);
    } else {
        // Not even by way of the egg in the nest.
        Scenes::FindAll<RewardEggScreen>().at(0)->OnSceneEggClicked(static_cast<int>(last) + 1);
        Frames();
        EXPECT_EQ(StatusOf(last), "PreCountdown");
    }
}

// The empty first argument leaves out the prefix, and the last one names each case after its
// `name`. In the third case the egg counting down hides even the hatched one beside it.
INSTANTIATE_TEST_SUITE_P(
    , KeptEggsTest,
    testing::Values(KeptEggs{"Hatched", {Status::ReadyToOpen, Status::PreCountdown}, {true, true}},
                    KeptEggs{
                        "Hatching", {Status::CountingDown, Status::PreCountdown}, {true, false}},
                    KeptEggs{"HatchedAndHatching",
                             {Status::ReadyToOpen, Status::CountingDown, Status::PreCountdown},
                             {false, true, false}}),
    [](const auto& test) { return test.param.name; });

TEST_F(EggsTest, TheNextEggCanStartOnceTheHatchingOneIsOpened) {
    // Kept as already counting down, with one minute left.
    Store().AddChest(std::make_shared<RewardChest>(0, Time::UtcNow() + 1min, Status::CountingDown));
    Store().AddChest(std::make_shared<RewardChest>(2, DateTime{}, Status::PreCountdown));
    Enter();
    VisitNest();
    EXPECT_FALSE(Shows("RewardEggs/Slot1"));
    // Another tab and back doesn't bring the card back, nor does the egg's hatching.
    Click("ScreenTabs/Start");
    Click("ScreenTabs/Egg");
    EXPECT_FALSE(Shows("RewardEggs/Slot1"));
    // Two minutes take the first egg past its date. Hatched but not opened, it still holds back
    // the second.
    Time::Skip(2min);
    Frames();
    EXPECT_FALSE(Shows("RewardEggs/Slot1"));

    Click("RewardEggs/Slot0");
    Click("Buttons/Collect");
    RunFor(4);
    ASSERT_EQ(Store().chests.size(), 1u);
    // Collecting removed the first egg, so the one left moves to index 0 of the store while its
    // card stays at Slot1.
    Click("RewardEggs/Slot1");
    EXPECT_EQ(StatusOf(0), "CountingDown");
}

TEST_F(EggsTest, QuittingAtTheDailyPrizeKeepsTheCoinsAndStartsTheCooldown) {
    Enter();
    VisitNest();
    Click("Root/DailyEgg");
    // Stops at the prize without taking it, so the restart comes with the screen still open.
    ASSERT_TRUE(RunUntil([] { return Shows("Buttons/Equip"); }));

    Restart();
    VisitNest();
    Click("Root/DailyEgg");
    // The second tap adds nothing: the 200 coins are those of the first visit.
    EXPECT_EQ(GameData::GetTotalCoinCount(), 200);
    // Only hours and minutes are compared, as the seconds depend on how long the restart and visit
    // took.
    EXPECT_THAT(Texts(), Contains(StartsWith("5:59.")));
}

TEST_F(EggsTest, AVideoDoublesTheCoins) {
    Enter();
    VisitNest();
    Click("Root/DailyEgg");
    Click("Line2/Doubler");
    RunFor(12);
    // Twice the 200 that the daily egg pays without the video.
    EXPECT_EQ(GameData::GetTotalCoinCount(), 400);
}

TEST(EggStoreTest, TheBlockKeepsEveryEggInOrderAndRefusesWhatItCannotHold) {
    RewardChestManager& store = RewardChestManager::Instance();
    const DateTime due = DateTime::FromTicks(638'000'000'000'000'000);
    store.dailyChest = std::make_shared<RewardChest>(0, due, Status::CountingDown);
    // Tiers out of order show that eggs keep the order of adding. Each is due as many hours later
    // as its tier, so the first, of tier 2, is due two hours after `due`.
    for (const int tier : {2, 0, 1}) {
        store.AddChest(std::make_shared<RewardChest>(tier, due + 1h * tier, Status::PreCountdown));
    }
    BinaryWriter writer;
    store.Save(writer);
    const Bytes block = writer.Take();
    // 16 bytes for the daily egg, 4 for the count and 16 for each egg: 68 in all.
    ASSERT_EQ(block.size(), 20u + 16 * 3);

    std::vector<int> added;
    // Subscribed after the eggs above were added, so the list holds only what Load announces.
    const auto listener = RewardChestManager::onChestAdded.Subscribe(
        [&](const RewardChest& egg) { added.push_back(egg.tier); });
    BinaryReader reader(block);
    store.Load(RewardChestManager::Read(reader));
    EXPECT_EQ(added, (std::vector{2, 0, 1}));
    EXPECT_EQ(store.dailyChest->openDate, due);
    EXPECT_EQ(store.dailyChest->status, Status::CountingDown);
    EXPECT_EQ(store.chests.at(0)->openDate, due + 2h);

    // A count beyond the bytes left, and a tier or a status out of range.
    const auto damaged = [&](size_t offset, int32_t value) {
        // Works on a copy, so that each case has just one damaged field.
        Bytes bytes = block;
        std::memcpy(bytes.data() + offset, &value, sizeof(value));
        return bytes;
    };
    // Byte offsets into the block. The first listed egg begins at 20, after the count, and its
    // status lies 12 bytes in, as the daily egg's does.
    constexpr size_t DAILY_TIER = 0, DAILY_STATUS = 12, COUNT = 16, TIER = 20, STATUS = 32;
    // A count of 4 asks for 64 bytes where 48 are left, and INT32_MAX times 16 would overflow 32
    // bits. Tier 3 is just past the highest used here, and -1 is below the lowest.
    for (const auto& [offset, value] :
         std::initializer_list<std::pair<size_t, int32_t>>{{COUNT, INT32_MAX},
                                                           {COUNT, 4},
                                                           {DAILY_TIER, 3},
                                                           {TIER, -1},
                                                           {DAILY_STATUS, 4},
                                                           {STATUS, -1}}) {
        SCOPED_TRACE(offset);
        const Bytes bytes = damaged(offset, value);
        BinaryReader refused(bytes);
        EXPECT_THROW(RewardChestManager::Read(refused), FormatError);
    }
}

}  // namespace
}  // namespace kerfu
