/*
 * Wires the start tab's buttons, passes on notices about the save, and runs the power-up banner.
 * ChooseBanner shows either a power-up already earned or an offer to watch a video. Pressing an
 * offer goes through ShowVideo to OnAdResult, which grants the power-up or brings the offer back.
 * Input is blocked from the start of the video until its result arrives, so each result has to
 * pass through OnAdResult.
 */
#include "screens/frontend/tabs/start_screen.h"

#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/animation/animator.h"
#include "engine/canvas/controls/button.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"
#include "gameplay/abilities/ability_manager.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/doll/player_costume.h"
#include "missions/games_service/game_center_gpgs_manager.h"
#include "missions/games_service/leaderboards.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/ad_mediation.h"
#include "online/analytics/analytics.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/common_screen.h"
#include "screens/frontend/home_screen.h"
#include "ui/messages/marlok_messages.h"
#include "ui/messages/notification_popup.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

constexpr const char* LEADERBOARD_ID = "voderuzovariruro";
constexpr const char* OFFER_REASON = "POWERUP";
constexpr const char* PLACEMENT = "Home_Screen";
// Passed along with the video request; the amount that comes back in the result, not this
// constant, sets how long the power-up lasts.
constexpr int REWARD_SECONDS = 20;
// Each entry needs a banner in GetBannerFromAbility, whose result is used without a null check.
constexpr std::array<AbilityType, 2> OFFERED = {AbilityType::CoinMagnet, AbilityType::PowerShield};

SceneObject& HowToPlayPages() {
    return *CaveScreenManager::instance->Object()->Require("HudManager/HowToPlay");
}

void ShowLeaderboard() {
    if (GameCenter_GPGSManager::UserSignedIn()) {
        // Signed in, the board opens. If sign-in has finished without a user, a press starts it
        // again and opens no board; while it is still under way, a press does nothing.
        Leaderboards::Show(LEADERBOARD_ID);
    } else if (GameCenter_GPGSManager::UserSignInComplete()) {
        GameCenter_GPGSManager::SignIn();
    }
}

/// Once, what the player must know of the loaded save.
void TellOfTheSave() {
    const auto [notice, keptAs] = GameData::TakeLoadNotice();
    const char* body = nullptr;
    switch (notice) {
        // Returning here keeps a null body away from Format. A new kind of notice needs its own
        // case for the same reason.
        case GameData::LoadNotice::None: return;
        case GameData::LoadNotice::NewerVersion: body = "save.notice.newer"; break;
        case GameData::LoadNotice::OtherKey: body = "save.notice.otherkey"; break;
        case GameData::LoadNotice::Lost: body = "save.notice.lost"; break;
    }
    MarlokMessages::ShowPopup({.head = Translation::Get("save.notice.head"),
                               .body = Translation::Format(body, keptAs),
                               .buttons = {{.label = Translation::Get("popup.okay")}}});
}

}  // namespace

KERFU_COMPONENT(StartScreen);

void StartScreen::Declare(Fields<StartScreen>& type) {
    type.Field("charTrail", &StartScreen::charTrail);
}

void StartScreen::ScreenAwake() {
    // Gives every button the same click sound, played before its action.
    const auto onPress = [this](SceneObject* button, std::function<void()> action) {
        AssignButtonListener(button, ".", [action = std::move(action)] {
            AudioManager::Play(SoundType::UI_Select);
            action();
        });
    };
    SceneObject& row = *Object()->Require("ButtonRow");
    onPress(row.Require("Tutorial"), [] { HowToPlayPages().SetActive(true); });
    onPress(row.Require("Leaderboards"), ShowLeaderboard);
    onPress(row.Require("Settings"), [] {
        CaveScreenManager::instance->GoToScreen(CaveScreenManager::Screen::SettingsScreen);
    });
    for (const AbilityType ability : OFFERED) {
        // Banners start hidden; ChooseBanner later picks the one to show.
        GetBannerFromAbility(ability)->SetActive(false);
        onPress(GetBannerFromAbility(ability), [this, ability] { ShowVideo(ability); });
    }
}

void StartScreen::OnEnable() {
    ListenWhileEnabled(MarlokMessages::showPopup, [this](const MarlokMessages::Popup& popup) {
        Object()->Require<NotificationPopup>("NotificationDialog")->Show(popup);
    });
    // Comes after the popup listener is in place, so that a notice raised here reaches this tab's
    // dialog.
    TellOfTheSave();
    CommonScreen::instance->ShowPrizeWheelButton(true);
    HomeScreen::instance->SetPlayAction(
        [this] {
            AudioManager::Play(SoundType::UI_Select);
            if (charTrail) charTrail->SetActive(true);
            HomeScreen::instance->Exit();
        },
        "");
}

void StartScreen::OnUpdate() {
    // While the lessons are open, a back press must not also leave the tab.
    if (!HowToPlayPages().IsActiveSelf()) HubTab::OnUpdate();
}

SceneObject* StartScreen::GetBannerFromAbility(AbilityType ability) const {
    if (ability == AbilityType::CoinMagnet) return Object()->Require("BannerSlot/MagnetAdBanner");
    return ability == AbilityType::PowerShield ? Object()->Require("BannerSlot/ShieldAdBanner")
                                               : nullptr;
}

void StartScreen::ChooseBanner() {
    // An earned power-up goes before any new offer and, unlike one, does not depend on a video
    // being available.
    if (const auto held = std::ranges::find_if(OFFERED, AbilityManager::IsAdReady);
        held != OFFERED.end()) {
        ShowEarned(*held);
        Analytics::RewardAdOffer(OFFER_REASON, PLACEMENT);
        return;
    }
    std::vector<AbilityType> candidates(OFFERED.begin(), OFFERED.end());
    // Leaves out the power-up that the worn costume already gives. At most one of the two goes, so
    // Pick always has a candidate: with a CoinMagnet costume, only PowerShield remains.
    std::erase(candidates, HomeScreen::instance->playerDollCostumeSystem->GetCostumeBonusAbility());
    GetBannerFromAbility(Random::Pick(candidates))->SetActive(true);
    // The slot is the banner's parent, so with no video to show the chosen banner stays out of
    // sight although it is active.
    Object()->Require("BannerSlot")->SetActive(AdMediation::IsRewardedVideoAvailable());
}

void StartScreen::ShowEarned(AbilityType ability) {
    SceneObject& banner = *GetBannerFromAbility(ability);
    banner.SetActive(true);
    banner.Require("Ready")->SetActive(false);
    banner.Require("Reward")->SetActive(true);
    // The banner now only reports the reward; a press must not start another video.
    banner.Require<Button>()->SetInteractable(false);
}

void StartScreen::ShowVideo(AbilityType ability) {
    // Hidden before the check, so an offer whose video has gone disappears when pressed.
    GetBannerFromAbility(ability)->SetActive(false);
    if (!AdMediation::IsRewardedVideoAvailable()) return;
    BlockInput(true);
    GameManager::MuteGame();
    Analytics::RewardAdImpression(OFFER_REASON, PLACEMENT);
    const auto onReward = [this, ability](const std::string&, int amount) {
        OnAdResult(ability, amount);
    };
    AdMediation::ShowRewardedVideo(Guarded(this, onReward), GameManager::UnmuteGame, PLACEMENT,
                                   "Seconds", REWARD_SECONDS);
}

void StartScreen::OnAdResult(AbilityType ability, int rewardAmount) {
    BlockInput(false);
    // No reward was earned. The offer returns only if another video is available.
    if (rewardAmount <= 0) {
        GetBannerFromAbility(ability)->SetActive(AdMediation::IsRewardedVideoAvailable());
        return;
    }
    AdConfiguration::DelayInterstitialAd();
    // The amount is used directly as the duration, so a reward of 20 gives 20.0f.
    AbilityManager::SetAdDuration(ability, static_cast<float>(rewardAmount));
    // Also switches the banner back on, which ShowVideo had hidden.
    ShowEarned(ability);
    Object()->Require<Animator>("BannerSlot")->SetTrigger("UpdateBanner");
}

void StartScreen::BlockInput(bool blocked) {
    Object()->Require("Fader")->SetActive(blocked);
}

}  // namespace kerfu
