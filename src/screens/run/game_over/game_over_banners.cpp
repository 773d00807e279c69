/*
 * Fills the main panel with offers and carries out the ones that are taken. SetupBanners gives
 * each offer a type, an id, an action and, for some, a test of whether it applies; several tests
 * also write the banner's text. Offers that lead away go through methods that check phase, so a
 * second choice is ignored, while the coin video and the promotion dialog leave the screen where
 * it is. The coin and prize banners are kept in members because their state changes after they are
 * set up.
 */
#include "core/brasken_ad_units.h"
#include "core/brasken_global.h"
#include "core/game_manager.h"
#include "core/remote/cloud_values.h"
#include "core/save/game_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/scene_object.h"
#include "gameplay/audio/audio_manager.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/ad_mediation.h"
#include "online/analytics/analytics.h"
#include "online/promotion/xpromo.h"
#include "platform/device.h"
#include "replay/brasken_replay_manager.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "screens/run/game_over/banner_system.h"
#include "screens/run/game_over/game_over_screen.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

using Banner = BannerSystem::Banner;
using BannerType = BannerSystem::BannerType;

// Both the offer and the impression of the coin video are reported under this name.
constexpr const char* COIN_OFFER = "GAME_OVER_COINS";
/// The most that one video pays, whatever the ad network says.
constexpr int MAX_AD_COINS = 100;

/// Another game of the maker's.
struct BuiltInPromotion {
    // The name under which the banner is added.
    const char* id;
    const char* game;
    // StorePageOf turns this into the address that the dialog opens.
    const char* packageId;
    const char* analyticsTag;
};

constexpr BuiltInPromotion BUILT_IN_PROMOTIONS[] = {
    {"YolkYardBanner", "Yolk Yard", "org.marlok.yolkyard", "YolkYard"},
    {"KiteAndCinderBanner", "Kite & Cinder", "org.marlok.kiteandcinder", "KiteAndCinder"},
};

// Passing the test also writes the amount into the banner, so the text matches the value that was
// tested. During a replay, without a video or with an amount of zero or less, the text is left
// alone.
bool CanEarnCoins(Banner& banner) {
    const int amount = AdMediation::GetRewardAmount(BraskenAdUnits::COIN_AD_PLACEMENT_NAME,
                                                    BraskenAdUnits::COIN_AD_REWARD_COUNT);
    if (BraskenReplayManager::PlayingReplay() || !AdMediation::IsRewardedVideoAvailable() ||
        amount <= 0)
        return false;
    banner.root->Require<Label>("OnAppear/Coin/Text")->SetText(std::to_string(amount));
    return true;
}

// A ready daily chest settles it. Otherwise the first egg that is counting down decides alone,
// even if others wait behind it. With no countdown running, having an egg at all is enough: two
// waiting eggs give true, one waiting and one with time left give false, and no eggs give false.
bool HasEggToHatch(Banner&) {
    const RewardChestManager& store = RewardChestManager::Instance();
    if (store.dailyChest->IsReady()) return true;
    for (const auto& egg : store.chests) {
        if (egg->status == RewardChest::Status::CountingDown) return egg->IsReady();
    }
    return !store.chests.empty();
}

bool CanAffordSpin(Banner&) {
    // The total must exceed the cost: at a cost of 100, 100 coins are not enough and 101 are.
    // EvaluatePrizeBanner counts the missing coins to match.
    return CloudValues::SpinCost() < GameData::GetTotalCoinCount();
}

}  // namespace

// Runs after ShowBestDistance, so the tests that read the coin total see a reward credited there.
void GameOverScreen::SetupBanners() {
    Analytics::RewardAdOffer(COIN_OFFER);
    earnCoinsBanner = banners->AddBanner(
        BannerType::Earn, "EarnCoins", [this] { ShowCoinAd(); }, CanEarnCoins);

    const auto hatchEggs = [this] {
        Analytics::GameOverBanner("HatchEggs", true);
        ToCave(HomeScreen::Tab::Egg);
    };
    banners->AddBanner(BannerType::Spend, "HatchYourEggsBanner", hatchEggs, HasEggToHatch);
    const auto spinWheel = [this] {
        // ToCave checks the phase too, but by then the events would have been sent and startScreen
        // set for a departure that doesn't happen.
        if (phase != Phase::Open) return;
        Analytics::GameOverBanner("Prize", true);
        Analytics::WheelSpinButton("GameOver");
        CaveScreenManager::startScreen = CaveScreenManager::Screen::PrizeWheelScreen;
        ToCave(HomeScreen::Tab::Start);
    };
    // Kept for EvaluatePrizeBanner, which looks at the banner again when the coin total may have
    // changed.
    prizeBanner = banners->AddBanner(BannerType::Spend, "PrizeBanner", spinWheel, CanAffordSpin);

    AddPromotionBanners();
    banners->AddBanner(BannerType::Promo, "GhostBanner", [this] {
        Analytics::GameOverBanner("GhostBanner", true);
        RaceGhost();
    });
    banners->AddBanner(BannerType::Promo, "ReplayBanner", [this] {
        Analytics::GameOverBanner("ReplayBanner", true);
        WatchReplay();
    });
    // Comes after the last AddBanner, and hands over the function that reports the displayed
    // banners.
    banners->FillComplete(Analytics::GameOverBannerDisplayed);
}

void GameOverScreen::AddPromotionBanners() {
    // Adds one promotion. The lambdas hold their own copies of the strings, because they are
    // called after this method and its arguments are gone.
    const auto promote = [this](const char* id, const std::string& game, const std::string& url,
                                const std::string& tag) {
        const GamePromoData data{Translation::Format("common.tryourothergame", game), url, tag};
        const auto offer = [this, data] {
            CheckOutOtherGame(data, Translation::Get("gameoverscreen.promotion"));
        };
        return banners->AddBanner(BannerType::Promo, id, offer, [game, url](Banner& banner) {
            banner.SetFillState(Translation::Format("gameoverscreen.get", game), std::nullopt);
            // A build that names no store has nowhere to send the player.
            return !url.empty();
        });
    };
    // The downloaded promotion is added before the built-in ones, and its sprite is optional:
    // without one the button's image is left as it is.
    if (const XPromo& record = XPromo::Instance(); record.loaded && record.Available()) {
        const auto banner = promote("xPromo", record.game, record.url, record.analyticsTag);
        if (record.xPromoSprite)
            banner->root->Require<Image>("OnAppear/Button")->SetSprite(record.xPromoSprite);
    }
    for (const BuiltInPromotion& other : BUILT_IN_PROMOTIONS) {
        promote(other.id, other.game, BraskenGlobal::StorePageOf(other.packageId),
                other.analyticsTag);
    }
}

void GameOverScreen::CheckOutOtherGame(const GamePromoData& data, const std::string& header) {
    // The result is the index of the button, so 0 is the first one, okay. Any other result is
    // reported as a refusal and opens nothing.
    const auto onResult = [data](int result) {
        Analytics::GameOverBanner(data.analyticsTag, result == 0);
        if (result == 0) Device::Get().OpenAddress(data.url);
    };
    dynamicDialog->Show(
        header, data.name, onResult,
        {Translation::Get("popup.okay"), Translation::Get("common.buyoutads.cancel")});
}

// Input and sound are switched off before the video starts. OnCoinAdShowResult gives the input
// back, and UnmuteGame, passed as the second callback, restores the sound.
void GameOverScreen::ShowCoinAd() {
    EnableInteraction(false);
    GameManager::MuteGame();
    Analytics::RewardAdImpression(COIN_OFFER);
    const auto onReward = [this](const std::string& name, int amount) {
        OnCoinAdShowResult(name, amount);
    };
    AdMediation::ShowRewardedVideo(
        Guarded(this, onReward), GameManager::UnmuteGame, BraskenAdUnits::COIN_AD_PLACEMENT_NAME,
        BraskenAdUnits::COIN_AD_REWARD_NAME, BraskenAdUnits::COIN_AD_REWARD_COUNT);
    Analytics::GameOverBanner("CoinReward", true);
    Analytics::CoinEarnReward("GameOverScreen");
    AudioManager::Play(SoundType::UI_Select);
}

void GameOverScreen::OnCoinAdShowResult(const std::string& rewardName, int rewardAmount) {
    // If the player is already on the way out, input stays off as BeginLeaving left it.
    EnableInteraction(phase != Phase::Leaving);
    // No amount, or a reward of another name, pays nothing. The banner flashes if the offer still
    // holds and is hidden if it doesn't.
    if (rewardAmount <= 0 || rewardName != BraskenAdUnits::COIN_AD_REWARD_NAME) {
        return earnCoinsBanner->Eligible() ? earnCoinsBanner->Flash()
                                           : earnCoinsBanner->SetActive(false);
    }
    // A reported 250 pays 100, a reported 30 pays 30.
    const int coins = std::min(rewardAmount, MAX_AD_COINS);
    // Credited and saved before the animation, since FlyCoins moves pictures and pays nothing.
    GameData::AddCoinsByAd(coins);
    GameData::Save();
    AdConfiguration::DelayInterstitialAd();
    FlyCoins(*earnCoinsBanner->root, coins);
    earnCoinsBanner->SetFillState(std::nullopt,
                                  Translation::Format("gameoverscreen.adreward", coins));
    AudioManager::Play(SoundType::PresentAwardMedium);
}

void GameOverScreen::EvaluatePrizeBanner() {
    // The banner is null until SetupBanners has run.
    if (!prizeBanner || !prizeBanner->Active()) return;
    if (prizeBanner->Eligible()) {
        prizeBanner->Flash();
        prizeBanner->SetVisibleState(true);
    } else {
        // At a cost of 200, 150 coins give 50 missing. Exactly 200 coins would give 0, but
        // CanAffordSpin wants more than the cost, so the lower bound makes it 1.
        const int missing = std::max(CloudValues::SpinCost() - GameData::GetTotalCoinCount(), 1);
        prizeBanner->SetFillState(std::nullopt,
                                  Translation::Format("gameoverscreen.tillnextprize", missing));
    }
}

}  // namespace kerfu
