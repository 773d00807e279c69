/*
 * Opens an egg and pays out what it held. OpenEgg draws the prizes, stores them in the save and
 * starts the animation; the animation's end calls OnSceneEggOpened, which shows the dialog; its
 * answer goes to OnPrizeDialogClosed, and from there, perhaps by way of a video, to
 * FinalisePrizeRewards. `eggPrizeResult` lives through all these steps and is cleared in the last
 * one. Interaction is off for the same stretch, so each way out of the dialog has to end in
 * FinalisePrizeRewards.
 */
#include "core/data/costume_data_set.h"
#include "core/game_manager.h"
#include "core/save/game_data.h"
#include "engine/base/enum_names.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/doll/player_costume.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/ad_mediation.h"
#include "online/analytics/analytics.h"
#include "screens/frontend/cave/camera_transition_manager.h"
#include "screens/frontend/common_screen.h"
#include "screens/frontend/eggs/reward_egg_screen.h"
#include "screens/frontend/home_screen.h"
#include "screens/frontend/preview/item_preview_system.h"
#include "screens/frontend/wares.h"
#include "ui/screens/popup_dialog.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

constexpr const char* COIN_DOUBLER_PLACEMENT = "Double_Coins_Egg";
constexpr const char* DOUBLE_REASON = "DOUBLE_COINS";
constexpr const char* DOUBLE_REWARD = "DoubleReward";
constexpr int COINS_PER_UNIT = 25;

enum PrizeAnswer { COLLECT, EQUIP, DOUBLE };

CanvasGroup& HubGroup() {
    return *HomeScreen::instance->Object()->Require<CanvasGroup>();
}

}  // namespace

void RewardEggScreen::DetermineEggPrizes(RewardEggObject& egg) {
    const RewardChest& chest = *egg.target;
    chest.IsDaily() ? Analytics::OpenDailyGift() : Analytics::EggHatchCollect(chest.tier);
    // Set before the prizes are granted, because Grant adds to it. It points into `eggs`, which
    // must not grow or shrink until the result is cleared.
    eggPrizeResult = EggPrizeResult{&egg};
    SceneObject& message = *prizeDialog->Object()->Require("Panel/Message");
    ShowOnlyChild(*message.Require("Items"), -1);
    // Each prize takes the next child of Items, so there must be at least as many lines as prizes.
    for (int line = 0; const Prize& prize : DrawPrizes(chest)) {
        Grant(prize, *message.Require("Items")->Child(line++));
    }
    // The index stays -1 when no costume part was drawn, and then there is nothing to equip.
    message.Require("Buttons/Equip")->SetActive(eggPrizeResult->costumeIndex >= 0);
}

void RewardEggScreen::OpenEgg(RewardEggObject& egg) {
    DetermineEggPrizes(egg);
    RewardChest& chest = *egg.target;

    // Consuming saves. The coins and the daily egg's cooldown are in that save, so that quitting
    // before the dialog is closed neither loses the one nor skips the other.
    GameData::AddPresentCoins(eggPrizeResult->coinTotal);
    // Makes the place play its appearance again when OnPrizeDialogClosed sets the egg anew.
    if (chest.IsDaily()) chest.status = RewardChest::Status::New;
    chest.Consume();

    CameraTransitionManager::instance->LookAt(egg.EggFocusPoint());
    HomeScreen::instance->EnableInteraction(false);
    CommonScreen::instance->ShowPrizeWheelButton(false);
    // Only made transparent for now; OnSceneEggOpened switches the hub off and restores the alpha,
    // so that it is visible when it comes back.
    HubGroup().alpha = 0;
    egg.PlayOpening();
}

// The first daily egg has fixed contents. The flag is set while drawing, so this may run only once
// per opened egg; collected eggs neither read nor set it.
std::vector<PrizeDataSet::Prize> RewardEggScreen::DrawPrizes(const RewardChest& egg) const {
    if (egg.IsDaily() && !GameData::GetFlag(GameData::GameFlag::HasOpenedEgg)) {
        GameData::SetFlag(GameData::GameFlag::HasOpenedEgg);
        return firstEggContents;
    }
    return PrizeDataSet::Instance().prizeTiers.at(egg.tier).GetPrizes();
}

void RewardEggScreen::Grant(const Prize& prize, SceneObject& line) {
    line.SetActive(prize.type != Prize::Type::CoinDoublerAd ||
                   AdMediation::IsRewardedVideoAvailable());
    // The line's children must be in the order of `Prize::Type`, whose value is the index.
    ShowOnlyChild(line, static_cast<int>(prize.type));
    if (prize.type == Prize::Type::Coins) {
        // An amount of 4 is 100 coins. They are only summed here; OpenEgg adds the total to the
        // save.
        const int coins = prize.amount * COINS_PER_UNIT;
        line.Require<Label>("CoinPrize/Text")->SetText(std::to_string(coins));
        eggPrizeResult->coinTotal += coins;
    } else if (prize.type == Prize::Type::CostumePart) {
        const auto [costume, part] = CostumeDataSet::GetCostumePartPrize(prize.amount);
        line.Require<Label>("CostumePrize/Label/Text")->SetText(Translation::Get(costume->ID));
        SceneObject& icons = *line.Require("CostumePrize/PartIcon");
        ShowOnlyChild(icons, icons.Require(EnumName(part))->SiblingIndex());
        itemPreviewSystem->ShowAt(line.Require("CostumePrize/SpawnPoint"));
        itemPreviewSystem->RenderCostumePart(costume->index, part);
        // Unlocked at once, whether or not the player then equips it. OpenEgg's save comes later
        // and so includes it.
        GameData::SetCostumePartUnlocked(costume->index, part);
        eggPrizeResult->costumeIndex = costume->index;
        eggPrizeResult->part = part;
    }
}

// `value` throws if no egg is being opened.
void RewardEggScreen::OnSceneEggOpened() {
    eggPrizeResult.value().egg->Pop();
    HubGroup().alpha = 1;
    HubGroup().Object()->SetActive(false);
    Analytics::RewardAdOffer(DOUBLE_REASON, COIN_DOUBLER_PLACEMENT);
    prizeDialog->Show(Guarded(this, [this](int result) { OnPrizeDialogClosed(result); }));
}

void RewardEggScreen::OnPrizeDialogClosed(int result) {
    HomeScreen& hub = *HomeScreen::instance;
    // A copy, since FinalisePrizeRewards clears the member. The place must still hold its egg
    // here, as the next line reads it.
    const EggPrizeResult prizes = eggPrizeResult.value();
    if (prizes.egg->target->IsDaily()) {
        // The same egg again: this undoes Pop and, with the status New, starts the next round.
        prizes.egg->SetTargetData(prizes.egg->target);
    } else {
        prizes.egg->SetTargetData(nullptr);
        anEggIsHatching = false;
        RefreshCards();
    }
    hub.Enter();
    hub.SetCamRig();
    CommonScreen::instance->ShowPrizeWheelButton(true);
    AudioManager::Play(result == EQUIP || result == DOUBLE ? SoundType::UI_Select
                                                           : SoundType::UI_Button_Back);

    // Returns without paying: the coins then wait for the video's result.
    if (result == DOUBLE && AdMediation::IsRewardedVideoAvailable()) return OfferDoubling();
    if (result == EQUIP && prizes.costumeIndex >= 0) {
        GameData::SetCostumeForPart(0, prizes.costumeIndex, prizes.part);
        hub.playerDollCostumeSystem->ApplySavedCostume();
        // -1 leaves the shop's index as it was.
        hub.GoToCostumeFocus(false, -1);
    }
    FinalisePrizeRewards(1);
}

void RewardEggScreen::OfferDoubling() {
    GameManager::MuteGame();
    Analytics::RewardAdImpression(DOUBLE_REASON, COIN_DOUBLER_PLACEMENT);
    AdMediation::ShowRewardedVideo(
        Guarded(this, std::bind_front(&RewardEggScreen::OnCoinDoubleAdResult, this)),
        GameManager::UnmuteGame, COIN_DOUBLER_PLACEMENT, DOUBLE_REWARD, 1);
}

// A video that brought no reward still leads to the payout, at the single amount.
void RewardEggScreen::OnCoinDoubleAdResult(const std::string& rewardName, int /*rewardAmount*/) {
    const bool isDoubled = rewardName == DOUBLE_REWARD;
    if (isDoubled) AdConfiguration::DelayInterstitialAd();
    FinalisePrizeRewards(isDoubled ? 2 : 1);
}

void RewardEggScreen::FinalisePrizeRewards(int multiplier) {
    HomeScreen::instance->EnableInteraction(true);
    // Taking the result out lets eggs be clicked again, and a second call finds 0 coins and pays
    // nothing.
    const int coins = std::exchange(eggPrizeResult, {}).value_or(EggPrizeResult{}).coinTotal;
    if (coins <= 0) return;
    // They were put by when the egg opened; now they come through the bank, to be seen arriving.
    GameData::AddPresentCoins(-coins);
    CommonScreen::instance->AddCoins(coins * multiplier, true, false);
}

}  // namespace kerfu
