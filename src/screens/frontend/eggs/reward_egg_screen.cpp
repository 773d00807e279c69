/*
 * Runs the nest up to the moment an egg is opened: it puts the store's eggs into places, starts
 * countdowns and offers a video that shortens them. A click goes to OnEggClicked, which chooses by
 * the egg's status; the end of the appear animation comes in through OnSceneEggAppeared.
 * `anEggIsHatching` decides which cards show and whether another collected egg may start.
 * `speedUpEgg` is set from the rush popup until its answer or the video's result, and
 * `eggPrizeResult` blocks clicks while an egg is being opened.
 */
#include "screens/frontend/eggs/reward_egg_screen.h"

#include <fmt/core.h>

#include "core/game_manager.h"
#include "core/remote/cloud_values.h"
#include "core/save/game_data.h"
#include "engine/assets/resources.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/ad_mediation.h"
#include "online/analytics/analytics.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "screens/frontend/home_screen.h"
#include "screens/frontend/preview/item_preview_system.h"
#include "ui/screens/popup_dialog.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

using Status = RewardChest::Status;

constexpr const char* SPEEDUP_EGG_PLACEMENT = "Hatch_Egg";
constexpr const char* RUSH_REASON = "RUSH_EGG";
constexpr const char* RUSH_REWARD = "Hours";

enum RushAnswer { DECLINED, ACCEPTED };

// 90 minutes gives 1.5 and the text with a number; 60 gives 1.0, which isn't above 1, and so the
// text without one.
std::string RushOfferText(int tier) {
    const auto minutes =
        std::chrono::floor<std::chrono::minutes>(CloudValues::EggTierReductionTime(tier));
    const float hours = static_cast<float>(minutes.count() % (24 * 60)) / 60;
    return hours > 1 ? Translation::Format("cave.eggs.removehours", hours)
                     : Translation::Get("cave.eggs.removehour");
}

std::shared_ptr<Sprite> EggPicture(int tier) {
    return Resources::Load<Sprite>(fmt::format("Images/Icons/Egg{}", tier));
}

}  // namespace

KERFU_COMPONENT(RewardEggScreen);
KERFU_COMPONENT(NestEggEvents);

void NestEggEvents::Declare(Fields<NestEggEvents>& type) {
    type.Field("screen", &NestEggEvents::screen)
        .Method("Appeared", &NestEggEvents::Appeared)
        .Method("Opened", &NestEggEvents::Opened);
}

void RewardEggScreen::Declare(Fields<RewardEggScreen>& type) {
    type.Field("eggNestProps", &RewardEggScreen::eggNestProps)
        .Field("itemPreviewSystem", &RewardEggScreen::itemPreviewSystem)
        .Field("prizeDialog", &RewardEggScreen::prizeDialog)
        .Field("firstEggContents", &RewardEggScreen::firstEggContents);
}

void RewardEggScreen::ScreenAwake() {
    SceneObject& root = *Object()->Require("Root");
    std::vector<SceneObject*> cards = {root.Require("DailyEgg")};
    for (SceneObject* card : root.Require("RewardEggs")->Children()) cards.push_back(card);
    // One index ties together the card, the child of `eggNestProps` and the entry in `eggs`.
    // NestEggEvents finds the same index from the sibling order, so cards and props must stay in
    // the same order.
    for (int index = 0; SceneObject * card : cards) {
        eggs.emplace_back(card, eggNestProps->Child(index)->Child(0)).SetTargetData(nullptr);
        // Captures the index, not the egg: `eggs` still grows in this loop, and growing can move
        // its elements.
        AssignButtonListener(card, ".", [this, index] { OnSceneEggClicked(index); });
        ++index;
    }
    AssignButtonListener(&root, "NoEggsPlayPrompt", [] { HomeScreen::instance->Exit(); });
    skipHatchTimerDialog = root.Require<PopupDialog>("EggPaymentPopup");

    // Must come before the collected eggs, which take the first empty place and would otherwise
    // land in this one.
    eggs.front().SetTargetData(RewardChestManager::Instance().dailyChest);
    const auto& chests = RewardChestManager::Instance().chests;
    // Known before the eggs are placed, so that each card comes up as it should.
    anEggIsHatching = std::ranges::any_of(
        chests, [](const auto& chest) { return chest->status == Status::CountingDown; });
    for (const auto& chest : chests) HandleRewardChestAdded(*chest);
}

void RewardEggScreen::OnEnable() {
    ListenWhileEnabled(RewardChestManager::onChestAdded, &RewardEggScreen::HandleRewardChestAdded);
    HomeScreen::instance->SetDefaultPlayAction();
    // The cards stay as they were left.
    RefreshNoEggsPrompt();
}

void RewardEggScreen::OnDisable() {
    anEggIsHatching = false;
}

void RewardEggScreen::OnUpdate() {
    for (RewardEggObject& egg : eggs) egg.Update();
    if (speedUpEgg) {
        skipHatchTimerDialog->Object()
            ->Require<Label>("Root/Timer/Text")
            ->SetText(speedUpEgg->GetStringTimeToUnlock());
    }
    HubTab::OnUpdate();
}

// The event brings only a reference, but a place shares ownership, so the pointer is looked up in
// the store by address. The egg must therefore be in the store already, and a copy of it would
// match nothing. With no place free, the egg stays in the store without being shown.
void RewardEggScreen::HandleRewardChestAdded(const RewardChest& chest) {
    const auto slot = std::ranges::find(eggs, nullptr, &RewardEggObject::target);
    for (const auto& held : RewardChestManager::Instance().chests) {
        if (held.get() == &chest && slot != eggs.end()) {
            slot->SetTargetData(held);
            slot->ToggleUIOnHatchingTest(anEggIsHatching);
        }
    }
    RefreshNoEggsPrompt();
}

void RewardEggScreen::HandleRewardChestRemoved(const RewardChest& chest) {
    for (RewardEggObject& egg : eggs) {
        if (egg.target.get() == &chest) egg.SetTargetData(nullptr);
    }
    RefreshNoEggsPrompt();
}

void RewardEggScreen::RefreshCards() {
    for (RewardEggObject& egg : eggs) egg.ToggleUIOnHatchingTest(anEggIsHatching);
}

void RewardEggScreen::RefreshNoEggsPrompt() {
    Object()
        ->Require("Root/NoEggsPlayPrompt")
        ->SetActive(RewardChestManager::Instance().chests.empty());
}

// Ends the New status: the daily egg goes straight to counting down, while a collected one waits
// for a click.
void RewardEggScreen::OnSceneEggAppeared(int index) {
    RewardEggObject& egg = eggs.at(index);
    AudioManager::Play(SoundType::UI_WooshIn);
    egg.SetStatus(egg.target->IsDaily() ? Status::CountingDown : Status::PreCountdown);
}

void RewardEggScreen::OnEggClicked(RewardEggObject& egg) {
    // The result is held from the opening until FinalisePrizeRewards, so no second egg can be
    // opened over the first.
    if (!egg.target || eggPrizeResult) return;
    AudioManager::Play(SoundType::UI_Select);
    RewardChest& chest = *egg.target;
    // The daily egg may start whatever the others do; a collected one only while `anEggIsHatching`
    // is false.
    if (chest.status == Status::PreCountdown && (chest.IsDaily() || !anEggIsHatching)) {
        if (!chest.IsDaily()) Analytics::EggHatchBegin(chest.tier);
        chest.StartCountdown();
        egg.UpdateState();
        anEggIsHatching = true;
        RefreshCards();
    } else if (chest.status == Status::CountingDown) {
        if (!chest.IsDaily() && AdMediation::IsRewardedVideoAvailable()) SkipHatchingPopup(egg);
    } else if (chest.status == Status::ReadyToOpen) {
        OpenEgg(egg);
    }
}

void RewardEggScreen::SkipHatchingPopup(RewardEggObject& egg) {
    // Shares the egg, so that it outlives the dialog and the video. OnUpdate shows its countdown
    // in the popup for as long as this is set.
    speedUpEgg = egg.target;
    const int tier = speedUpEgg->tier;
    SceneObject& dialog = *skipHatchTimerDialog->Object();
    dialog.Require<Label>("Root/UseAd/Text")->SetText(RushOfferText(tier));
    dialog.Require<Image>("Root/Egg")->SetSprite(EggPicture(tier));
    Analytics::RushEggPrompt(tier);
    Analytics::RewardAdOffer(RUSH_REASON, "");
    skipHatchTimerDialog->Show(Guarded(this, [this, tier](int answer) {
        AudioManager::Play(answer == ACCEPTED ? SoundType::UI_Select : SoundType::UI_Button_Back);
        Analytics::RushEggResponse(tier, answer == ACCEPTED);
        // Asked again, since the video may have gone while the dialog was open. On this path
        // `speedUpEgg` stays set, for the result to use.
        if (answer == ACCEPTED && AdMediation::IsRewardedVideoAvailable()) return Rush();
        speedUpEgg = nullptr;
    }));
}

// Interaction stays off until OnSpeedUpAdResult turns it on again, whatever the video brought.
void RewardEggScreen::Rush() {
    HomeScreen::instance->EnableInteraction(false);
    GameManager::MuteGame();
    Analytics::RewardAdImpression(RUSH_REASON, "");
    AdMediation::ShowRewardedVideo(
        Guarded(this, std::bind_front(&RewardEggScreen::OnSpeedUpAdResult, this)),
        GameManager::UnmuteGame, SPEEDUP_EGG_PLACEMENT, RUSH_REWARD, 1);
}

void RewardEggScreen::OnSpeedUpAdResult(const std::string& rewardName, int rewardAmount) {
    // Cleared before anything else, so that a repeated result finds no egg and can't shorten the
    // wait twice.
    const auto egg = std::exchange(speedUpEgg, nullptr);
    if (egg && rewardAmount > 0 && rewardName == RUSH_REWARD) {
        // The status isn't touched here: the egg's own Update turns it to ReadyToOpen once IsReady
        // holds.
        egg->DecrementHatchDate(CloudValues::EggTierReductionTime(egg->tier));
        GameData::Save();
        AdConfiguration::DelayInterstitialAd();
    }
    HomeScreen::instance->EnableInteraction(true);
}

}  // namespace kerfu
