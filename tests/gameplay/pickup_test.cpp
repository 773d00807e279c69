/*
 * Requests pickups through the manager and checks what touching them gives and which type comes
 * out of a request. The fixture starts with the doll thrown clear and the scene's pickups back in
 * their pool, so a test meets the ones it asks for. A request is placed relative to the doll: with
 * no offset it is touched within a few frames, while at `aside` it lies 60 units off, out of
 * reach. Pooled objects are handed out again, and two tests depend on getting the same one back.
 */
#include "core/save/game_data.h"
#include "engine/base/enum_names.h"
#include "gameplay/pickups/coin_pickup.h"
#include "gameplay/pickups/pickup_manager.h"
#include "gameplay/pickups/reward_egg_pickup.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "support/run_test.h"

namespace kerfu {
namespace {

/// On an empty field, with the doll falling far above the track.
class Pickups : public RunTest {
public:
    Pickups() {
        ThrowClear({});
        for (Pickup* pickup : Scenes::FindAll<Pickup>()) pickup->ReturnToPool();
    }

    Pickup* Request(PickupType type, const Vec3& offset, bool force = true) const {
        // The span holds just this one type, so the manager gives either it or, when `force` is
        // false and it is not due, a coin.
        return PickupManager::RequestSpawn(Position() + offset, {&type, 1}, force)->Get<Pickup>();
    }

    const Vec3 aside = RIGHT * 60.0f;
};

TEST_F(Pickups, ACoinTouchedByAllTheLimbsCountsOnce) {
    const int before = GameData::coinsCollected;
    const Pickup* coin = Request(PickupType::Coin, {});
    Frames(3);
    EXPECT_FALSE(coin->Object()->IsActive());
    // One coin raises the count by 2, so a second limb counting it again would overshoot.
    EXPECT_EQ(GameData::coinsCollected, before + 2);
}

TEST_F(Pickups, ADeadDollTakesNothingItRollsInto) {
    const int coins = GameData::GetTotalCoinCount();
    const size_t eggs = RewardChestManager::Instance().chests.size();
    player->KillPlayer(DeathType::KnockedOut);
    Frames();
    for (const PickupType type :
         {PickupType::Coin, PickupType::PrizeEgg, PickupType::PowerShield}) {
        const Pickup* pickup = Request(type, {});
        RunFor(1.5f);
        EXPECT_TRUE(pickup->Object()->IsActive()) << EnumName(type);
    }
    // The game-over screen banks the run's coins meanwhile, which leaves the balance as it was.
    EXPECT_EQ(GameData::GetTotalCoinCount(), coins);
    EXPECT_EQ(RewardChestManager::Instance().chests.size(), eggs);
    EXPECT_FALSE(AbilityManager::IsAbilityActive(AbilityType::PowerShield));
}

TEST_F(Pickups, AMagnetDrawsCoinsInAndAPooledCoinForgetsIt) {
    const int& collected = Count(CoinPickup::onCoinCollected);
    SwitchOn(AbilityType::CoinMagnet);
    Request(PickupType::Coin, RIGHT * 10.0f);
    RunFor(0.7f);
    EXPECT_EQ(collected, 1);

    Pickup* drawn = Request(PickupType::Coin, RIGHT * 10.0f);
    Frames(5);
    // Shrinking shows that the magnet has hold of this coin; without that, the reuse below would
    // prove nothing.
    ASSERT_LT(drawn->Object()->LocalScale().x, 1);
    drawn->ReturnToPool();
    ASSERT_EQ(Request(PickupType::Coin, aside), drawn);
    RunFor(0.5f);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(drawn->Object()->LocalScale(), Vec3(1));
}

TEST_F(Pickups, ATypeThatIsNotDueBecomesACoinUnlessItIsForced) {
    constexpr auto SHIELD = PickupType::PowerShield;
    GameData::travelledDistance = -1;
    EXPECT_EQ(Request(SHIELD, aside, false)->pickup, PickupType::Coin);

    GameData::travelledDistance = 5000;
    Pickup* first = Request(SHIELD, aside, false);
    EXPECT_EQ(first->pickup, SHIELD);
    EXPECT_EQ(Request(SHIELD, aside, false)->pickup, PickupType::Coin);

    // Once the first shield lies 101 units behind, it no longer keeps a second one from being
    // given.
    first->Object()->SetPosition(Position() - FORWARD * 101.0f);
    Frames();
    GameData::travelledDistance = 5000;
    EXPECT_EQ(Request(SHIELD, aside, false)->pickup, SHIELD);
    EXPECT_EQ(Request(SHIELD, aside, true)->pickup, SHIELD);
}

TEST_F(Pickups, AnEggKeepsTheTierItWasCollectedWith) {
    int nextTier = 2;
    RewardEggPickup::onAddTier = nullptr;
    RewardEggPickup::onGetTier = [&] { return nextTier; };
    const Pickup* egg = Request(PickupType::PrizeEgg, {});
    Frames(2);
    nextTier = 0;
    // The egg is reused before its reward has arrived, so a tier looked up late would be 0 instead
    // of 2.
    ASSERT_EQ(Request(PickupType::PrizeEgg, aside), egg);

    const auto& eggs = RewardChestManager::Instance().chests;
    ASSERT_TRUE(RunUntil([&] { return !eggs.empty(); }, 3));
    EXPECT_EQ(eggs.front()->tier, 2);

    nextTier = -1;
    EXPECT_GE(static_cast<RewardEggPickup*>(Request(PickupType::PrizeEgg, aside))->tier, 0);
    // The callback is static and refers to the local `nextTier`, so it is cleared before that goes
    // out of scope.
    RewardEggPickup::onGetTier = nullptr;
}

TEST_F(Pickups, EachGrantsItsPowerUp) {
    player->tuckEnergy = 0.1f;
    AbilityManager::Instance()->ClearStoredAbilties();
    for (const PickupType type : {PickupType::PowerShield, PickupType::StaminaBoost,
                                  PickupType::Glider, PickupType::CoinMagnet}) {
        Request(type, {});
    }
    Frames(2);
    EXPECT_TRUE(AbilityManager::IsAbilityActive(AbilityType::PowerShield));
    EXPECT_TRUE(AbilityManager::IsAbilityActive(AbilityType::CoinMagnet));
    // The glider is stored for later, while the shield and the magnet start at once.
    EXPECT_TRUE(AbilityManager::Instance()->HasStoredAbility(AbilityType::Glider));
    EXPECT_FALSE(AbilityManager::IsAbilityActive(AbilityType::Glider));
    // The boost adds 0.5 to the 0.1 set above; it does not fill the energy up.
    EXPECT_NEAR(player->tuckEnergy, 0.6f, 0.02);
}

}  // namespace

}  // namespace kerfu
