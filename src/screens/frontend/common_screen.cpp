/*
 * Runs the coin counter and the offer of coins for a video. AddCoins and SpendCoins share one
 * pattern: change the balance in GameData, save, animate the counter and raise
 * `onCoinBalanceChanged` with the old and new totals. TryToBuy leads either to SpendCoins or to
 * the insufficient-coins dialog, whose video choice goes on to ShowCoinVideo; OnAdShowResult then
 * pays the reward through AddCoins. CaveScreenManager's instance and its coin blinger must be
 * there before this screen is enabled.
 */
#include "screens/frontend/common_screen.h"

#include "core/brasken_ad_units.h"
#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/animation/animator.h"
#include "engine/canvas/label.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/ad_mediation.h"
#include "online/ads/interstitial_ad.h"
#include "online/analytics/analytics.h"
#include "platform/settings.h"
#include "screens/frontend/cave_screen_manager.h"
#include "ui/bling/item_blinger.h"
#include "ui/screens/popup_dialog.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

constexpr const char* OFFER_REASON = "INSUFFICIENT_COINS";
constexpr int VIDEO_COINS = 20;
constexpr int MOST_VIDEO_COINS = 100;
constexpr int SPACE_KEY_COINS = 100;

// Compared with the number that the dialog hands back, 0 or 1, so their order matters.
enum DialogResult { CLOSED, WATCH_VIDEO };

ItemBlinger& Blinger() {
    return *CaveScreenManager::instance->coinBlinger;
}

}  // namespace

KERFU_COMPONENT(CommonScreen);

void CommonScreen::OnCreate() {
    instance = this;
    coinsRoot = Object()->Require("CoinBank");
    prizeWheelButton = Object()->Require("PrizeWheelButton");
    earnCoinsDialog = Object()->Require<PopupDialog>("EarnCoinsDialog");
    earnCoinsWatchAdObj = Object()->Require("EarnCoinsDialog/Root/Message/WatchAd");
    AssignButtonListener(Object(), "PrizeWheelButton", [] {
        AudioManager::Play(SoundType::UI_Select);
        CaveScreenManager::instance->GoToScreen(CaveScreenManager::Screen::PrizeWheelScreen);
        Analytics::WheelSpinButton("Cave");
    });
    // Makes the first OnEnable report no change unless the balance moves in between.
    coinBalanceLastEnable = GameData::GetTotalCoinCount();
}

void CommonScreen::OnEnable() {
    ListenWhileEnabled(Blinger().onItemIncrement, [this](int) { RefreshCoinDisplay(true, true); });
    ShowCoins(true);
    // Waits a frame so that listeners which subscribe meanwhile hear it too. The old value dates
    // from the last OnDisable, so coins gained or spent while this screen was off show up as one
    // change.
    After(NextFrame(), [this] {
        onCoinBalanceChanged.Raise(coinBalanceLastEnable, GameData::GetTotalCoinCount());
    });
}

void CommonScreen::OnUpdate() {
    // Space is also the glider's key: only a developer's build gives coins for it.
    if (Input::WasPressed(Key::Space) && Settings::GetBool("developerTools")) {
        AddCoins(SPACE_KEY_COINS, true, false);
    }
}

void CommonScreen::OnDisable() {
    coinBalanceLastEnable = GameData::GetTotalCoinCount();
}

void CommonScreen::OnApplicationQuit() {
    InterstitialAd::CleanUp();
    GameData::Save();
}

// With `blinged`, the counter's text is left to the blinger's callbacks; otherwise it is refreshed
// here. The event is raised in both cases without waiting for coins in flight.
void CommonScreen::AddCoins(int amount, bool blinged, bool fromAd) {
    ShowChange('+', amount, "Added");
    if (blinged) {
        Blinger().SpawnBling(Vec3(0), amount,
                             Guarded(this, [this] { RefreshCoinDisplay(true, false); }));
    }
    const int previous = GameData::GetTotalCoinCount();
    fromAd ? GameData::AddCoinsByAd(amount) : GameData::AddPresentCoins(amount);
    GameData::Save();
    if (!blinged) RefreshCoinDisplay(true, false);
    onCoinBalanceChanged.Raise(previous, GameData::GetTotalCoinCount());
}

void CommonScreen::SpendCoins(int amount, bool onPrize) {
    const int previous = GameData::GetTotalCoinCount();
    onPrize ? GameData::SpendCoinsOnPrize(amount) : GameData::SpendCoinsOnProduct(amount);
    GameData::Save();
    ShowChange('-', amount, "Subtracted");
    onCoinBalanceChanged.Raise(previous, GameData::GetTotalCoinCount());
    RefreshCoinDisplay(true, false);
}

bool CommonScreen::TryToBuy(int price, const std::string& originScreen) {
    // A price equal to the balance passes: 100 coins buy an item at 100, while 99 open the dialog.
    if (GameData::GetTotalCoinCount() < price) {
        ShowInsufficientCoinsDialog(originScreen);
        return false;
    }
    SpendCoins(price, /*onPrize=*/false);
    AudioManager::Play(SoundType::CoinsSpent);
    return true;
}

void CommonScreen::ShowChange(char sign, int amount, const std::string& trigger) {
    coinsRoot->Require<Label>("BalanceChange/Text")->SetText(sign + std::to_string(amount));
    coinsRoot->Require<Animator>()->SetTrigger(trigger);
}

void CommonScreen::RefreshCoinDisplay(bool pulse, bool blinging) {
    if (pulse) coinsRoot->Require<Animator>("Tally/Icon")->SetTrigger("Pulse");
    // While coins fly, GameData already holds the full total, so the blinger's own count is shown
    // instead.
    const int count = blinging ? Blinger().blingCoinCount : GameData::GetTotalCoinCount();
    coinsRoot->Require<Label>("Tally/Text")->SetText(std::to_string(count));
}

bool CommonScreen::IsInsufficientCoinsDialogActive() const {
    return earnCoinsDialog->Object()->IsActiveSelf();
}

void CommonScreen::ShowInsufficientCoinsDialog(const std::string& originScreen) {
    // Keeps an open dialog from being shown, and its offer logged, a second time.
    if (IsInsufficientCoinsDialogActive()) return;
    const bool hasVideo = AdMediation::IsRewardedVideoAvailable();
    earnCoinsWatchAdObj->SetActive(hasVideo);
    if (hasVideo) {
        const int coins =
            AdMediation::GetRewardAmount(BraskenAdUnits::COIN_AD_PLACEMENT_NAME, VIDEO_COINS);
        earnCoinsWatchAdObj->Require<Label>("Body/Text")
            ->SetText(Translation::Format("cave.shop.watchadforcoins", coins));
        Analytics::RewardAdOffer(OFFER_REASON, originScreen);
    }
    earnCoinsDialog->Show(Guarded(this, [this, originScreen](int result) {
        if (result == CLOSED) AudioManager::Play(SoundType::UI_Button_Back);
        if (result == WATCH_VIDEO) ShowCoinVideo(originScreen);
    }));
}

void CommonScreen::ShowCoinVideo(const std::string& originScreen) {
    AudioManager::Play(SoundType::UI_Select);
    // Asked again, since the video may have gone while the dialog stood open.
    if (!AdMediation::IsRewardedVideoAvailable()) return;
    EnableInteraction(false);
    GameManager::MuteGame();
    // The handle is checked for the screen's part alone, so the game is unmuted even if this
    // screen is gone when the video closes.
    const auto onClosed = [bank = Handle<CommonScreen>(this)] {
        if (bank) bank->EnableInteraction(true);
        GameManager::UnmuteGame();
    };
    AdMediation::ShowRewardedVideo(
        Guarded(this, std::bind_front(&CommonScreen::OnAdShowResult, this)), onClosed,
        BraskenAdUnits::COIN_AD_PLACEMENT_NAME, BraskenAdUnits::COIN_AD_REWARD_NAME, VIDEO_COINS);
    Analytics::RewardAdImpression(OFFER_REASON, originScreen);
    Analytics::CoinEarnReward(originScreen);
}

void CommonScreen::OnAdShowResult(const std::string& rewardName, int rewardAmount) {
    if (rewardAmount > 0 && rewardName == BraskenAdUnits::COIN_AD_REWARD_NAME) {
        AudioManager::Play(SoundType::CoinPickup);
        // Capped: a reward of 250 pays 100, one of 20 pays 20.
        AddCoins(std::min(rewardAmount, MOST_VIDEO_COINS), true, /*fromAd=*/true);
        AdConfiguration::DelayInterstitialAd();
    } else if (AdMediation::IsRewardedVideoAvailable()) {
        // Without a matching reward the offer is made again if a video is at hand; the callback
        // doesn't carry the origin screen, hence the fixed name.
        ShowInsufficientCoinsDialog("Unknown");
    }
}

}  // namespace kerfu
