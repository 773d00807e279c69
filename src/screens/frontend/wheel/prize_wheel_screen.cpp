/*
 * Runs a paid spin from price to prize. The main view leads to the wheel view if the player can
 * pay, but coins leave only at launch, and the sum is held in `stake` until a result arrives, so a
 * quit before then can give it back. The result goes by type to coins, a glider or a costume part;
 * the last two are unlocked and saved before a popup offers to equip them. The wheel counts as
 * launched, which blocks the back button, until `Reset()` follows the coins or the popup's answer.
 */
#include "screens/frontend/wheel/prize_wheel_screen.h"

#include "core/data/costume_data_set.h"
#include "core/data/glider_data_set.h"
#include "core/remote/cloud_values.h"
#include "core/save/game_data.h"
#include "engine/canvas/label.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/doll/player_costume.h"
#include "online/analytics/analytics.h"
#include "screens/frontend/cave/camera_transition_manager.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/common_screen.h"
#include "screens/frontend/home_screen.h"
#include "screens/frontend/preview/item_preview_system.h"
#include "screens/frontend/wares.h"
#include "ui/input/gamepad.h"
#include "ui/screens/popup_dialog.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

constexpr const char* ORIGIN = "PrizeWheelScreen";
// The popup's result when the prize is left unequipped; any other result equips it.
constexpr int CLOSED = 0;

// The epic gliders come only with their costumes.
constexpr int GLIDER_TIERS_DRAWN = 2;

bool CanAffordSpin() {
    return GameData::GetTotalCoinCount() >= CloudValues::SpinCost();
}

}  // namespace

KERFU_COMPONENT(PrizeWheelScreen);

void PrizeWheelScreen::Declare(Fields<PrizeWheelScreen>& type) {
    type.Field("screenCamOrientation", &PrizeWheelScreen::screenCamOrientation)
        .Field("wheelFocusOrientation", &PrizeWheelScreen::wheelFocusOrientation)
        .Field("wheelSpinningOrientation", &PrizeWheelScreen::wheelSpinningOrientation)
        .Field("prizeWheel", &PrizeWheelScreen::prizeWheel)
        .Field("itemPreviewSystem", &PrizeWheelScreen::itemPreviewSystem);
}

void PrizeWheelScreen::ScreenAwake() {
    mainScreen = Object()->Require("Main");
    wheelFocusScreen = Object()->Require("WheelFocus");
    prizePopup = Object()->GetInChildren<PopupDialog>(Search::IncludeInactive);
    AssignButtonListener(mainScreen, "Spin", [this] { SpinSelected(); });
    AssignButtonListener(mainScreen, "Back", [this] { DismissMainScreen(); });
    AssignButtonListener(wheelFocusScreen, "Back", [this] { DismissWheelScreen(); });
    AssignButtonListener(wheelFocusScreen, "PadFlick",
                         [this] { prizeWheel->Launch(prizeWheel->maxSpeed); });
    Listen(PrizeWheel::onSpinResult, &PrizeWheelScreen::OnSpinResult);
}

void PrizeWheelScreen::OnEnable() {
    ListenWhileEnabled(PrizeWheel::onSpinBegun, &PrizeWheelScreen::SpinBegun);
    ListenWhileEnabled(CommonScreen::onCoinBalanceChanged,
                       [this](int, int) { EvaluateSpinAvaliability(); });
    CommonScreen::instance->ShowCoins(true);
    CommonScreen::instance->ShowPrizeWheelButton(false);
    // A visit that ended with an equipped prize left both views hidden, so the main one is
    // restored here. This also disables the wheel, without which the check below would hold back
    // its dialog.
    ToggleWheelFocus(false);
    EvaluateSpinAvaliability();
}

void PrizeWheelScreen::OnUpdate() {
    // A pad can't flick.
    wheelFocusScreen->Require("PadFlick")->SetActive(Gamepad::UsingGamepad());
    // There is no way out of a paid spin but through its prize.
    if (prizeWheel->IsLaunched() || !BackPressed()) return;
    mainScreen->IsActiveSelf() ? DismissMainScreen() : DismissWheelScreen();
}

void PrizeWheelScreen::OnDisable() {
    justSpun = false;
    CommonScreen::instance->ShowPrizeWheelButton(true);
}

void PrizeWheelScreen::OnApplicationQuit() {
    if (!stake) return;
    // A stake still set means that no result has come. Negative spending returns it: a price of
    // 100 is booked as -100. Emptying `stake` in the same step keeps the refund from being made
    // twice.
    GameData::SpendCoinsOnPrize(-*std::exchange(stake, {}));
    GameData::Save();
}

void PrizeWheelScreen::SpinSelected() {
    AudioManager::Play(SoundType::UI_Select);
    CanAffordSpin() ? ToggleWheelFocus(true)
                    : CommonScreen::instance->ShowInsufficientCoinsDialog(ORIGIN);
}

void PrizeWheelScreen::DismissMainScreen() {
    AudioManager::Play(SoundType::UI_Select);
    CaveScreenManager::instance->GoToScreen(CaveScreenManager::Screen::HomeScreen);
    HomeScreen::instance->SetCamRig();
}

void PrizeWheelScreen::DismissWheelScreen() {
    AudioManager::Play(SoundType::UI_Select);
    // Reported as a declined spin only if the player could have paid and has not left a prize
    // unequipped during this visit.
    if (!justSpun && CanAffordSpin()) Analytics::WheelSpin(false, "");
    ToggleWheelFocus(false);
}

void PrizeWheelScreen::ToggleWheelFocus(bool on) {
    mainScreen->SetActive(!on);
    wheelFocusScreen->SetActive(on);
    // The wheel is enabled only in its own view, and `EvaluateSpinAvaliability()` relies on that
    // to tell which view is open.
    prizeWheel->SetEnabled(on);
    CameraTransitionManager::instance->OrientCameraTo(on ? *wheelFocusOrientation
                                                         : *screenCamOrientation);
}

void PrizeWheelScreen::ToggleVisible(bool on) {
    mainScreen->SetActive(on);
    wheelFocusScreen->SetActive(on);
}

bool PrizeWheelScreen::EvaluateSpinAvaliability() {
    const bool canAfford =
        ShowPrice(*mainScreen->Require<Label>("Spin/Label/Text"), CloudValues::SpinCost());
    // The dialog opens unasked only in the main view with no spin under way. A balance changed by
    // the payment itself finds the wheel enabled, so the spin is not interrupted. After a prize
    // was left unequipped, `justSpun` holds the dialog back for the rest of the visit.
    if (!canAfford && !justSpun && !prizeWheel->IsEnabled() && !prizeWheel->IsLaunched()) {
        CommonScreen::instance->ShowInsufficientCoinsDialog(ORIGIN);
    }
    return canAfford;
}

void PrizeWheelScreen::SpinBegun() {
    CameraTransitionManager::instance->OrientCameraTo(*wheelSpinningOrientation);
    ToggleVisible(false);
    // The price is read once, so that the sum charged and the sum refunded agree even if the
    // remote value changes during the spin.
    stake = CloudValues::SpinCost();
    CommonScreen::instance->SpendCoins(*stake, /*onPrize=*/true);
    AudioManager::Play(SoundType::CoinsSpent);
}

void PrizeWheelScreen::OnSpinResult(const PrizeWheel::Prize& prize) {
    // Taken before the award, so that quitting from here on cannot refund a spin whose prize is
    // given.
    const int paid = std::exchange(stake, {}).value_or(0);
    switch (prize.type) {
        case PrizeWheel::Prize::Type::Coins: return AwardCoins(prize.value);
        case PrizeWheel::Prize::Type::Glider: return AwardGlider(paid);
        case PrizeWheel::Prize::Type::Costume: return AwardCostumePart(prize.value);
    }
}

void PrizeWheelScreen::AwardCoins(int coins) {
    CommonScreen::instance->AddCoins(coins, true, false);
    ToggleWheelFocus(false);
    prizeWheel->Reset();
}

const GliderData* PrizeWheelScreen::DrawGlider(int tier) {
    std::vector<const GliderData*> candidates;
    std::vector<const GliderData*> locked;
    for (const GliderData& glider : GliderDataSet::Instance().data) {
        if (glider.tier != tier || !glider.unlockedByCostumeID.empty()) continue;
        candidates.push_back(&glider);
        if (!GameData::GetGliderUnlocked(glider.index)) locked.push_back(&glider);
    }
    const auto& preferred = locked.empty() ? candidates : locked;
    if (preferred.empty()) return nullptr;
    // The first of the common ones is passed over, while there is another.
    const int count = static_cast<int>(preferred.size());
    // The upper bound is exclusive. With common gliders A, B and C all locked, the index is 1 or
    // 2, giving B or C; once those are owned, A is alone in `locked`, the index can only be 0, and
    // A comes at last.
    return preferred[Random::Range(tier == 0 && count > 1 ? 1 : 0, count)];
}

void PrizeWheelScreen::AwardGlider(int refund) {
    const int tier = Random::Range(0, GLIDER_TIERS_DRAWN);
    const GliderData* glider = DrawGlider(tier);
    // `1 - tier` is the other tier only while exactly two are drawn from. If neither has a glider,
    // the player gets the price back as coins.
    if (!glider) glider = DrawGlider(1 - tier);
    if (!glider) return AwardCoins(refund);

    const int index = glider->index;
    // Must be read before the unlock, after which it could no longer tell a duplicate from a new
    // glider.
    const bool wasOwned = GameData::GetGliderUnlocked(index);
    GameData::SetGliderUnlocked(index);
    itemPreviewSystem->ShowGliderPreview(index);
    AudioManager::Play(SoundType::GliderPickup);
    ShowPrize(
        "Glider", glider->tier, GliderRarityName(glider->tier), Translation::Get(glider->ID),
        {.report = [=](bool equipped) { Analytics::GliderAwarded(index, wasOwned, equipped); },
         .equip =
             [index] {
                 GameData::SetGlider(index);
                 HomeScreen::instance->LoadGlider();
             },
         .visit = [] { HomeScreen::instance->GoToGliderFocus(""); }});
}

void PrizeWheelScreen::AwardCostumePart(int tier) {
    const auto prize = CostumeDataSet::GetCostumePartPrize(tier);
    const int index = prize.costume->index;
    const CostumeLocation part = prize.part;
    const bool wasOwned = GameData::GetCostumePartAvailable(index, part);
    GameData::SetCostumePartUnlocked(index, part);
    itemPreviewSystem->RenderCostumePart(index, part);
    AudioManager::instance->PlayOutroDrums();
    ShowPrize(
        "Costume", tier, CostumeRarityName(tier),
        Translation::Get(prize.costume->ID) + " " + PartName(part),
        {.report =
             [=](bool equipped) { Analytics::CostumeAwarded(index, part, wasOwned, equipped); },
         .equip =
             [=] {
                 GameData::SetCostumeForPart(0, index, part);
                 HomeScreen::instance->playerDollCostumeSystem->ApplySavedCostume();
             },
         .visit = [] { HomeScreen::instance->GoToCostumeFocus(false, -1); }});
}

// `kind` names a child of the popup's items, and `tier` is used as a child index under "BG", so
// the backgrounds must stand in tier order.
void PrizeWheelScreen::ShowPrize(std::string_view kind, int tier, const std::string& title,
                                 const std::string& name, const Award& award) {
    SceneObject& display = *prizePopup->Object()->Require("Panel/Items")->Require(kind);
    ShowOnlyChild(*display.Parent(), display.SiblingIndex());
    ShowOnlyChild(*display.Require("BG"), tier);
    display.Require<Label>("Title")->SetText(title);
    display.Require<Label>("Name")->SetText(name);
    Analytics::WheelSpin(true, "");
    // The caller has already unlocked the prize; saving before the popup opens keeps it if the
    // player quits without answering.
    GameData::Save();

    // The closure holds its own copy of `award`, because the original is a temporary that ends
    // with the caller's statement.
    prizePopup->Show(Guarded(this, [this, award](int result) {
        // Released only now, since the launched state is what keeps `OnUpdate()` from acting on
        // the back button behind the popup.
        prizeWheel->Reset();
        award.report(result != CLOSED);
        AudioManager::Play(result == CLOSED ? SoundType::UI_Button_Back : SoundType::UI_Select);
        if (result == CLOSED) {
            justSpun = true;
            return ToggleWheelFocus(false);
        }
        award.equip();
        CaveScreenManager::instance->GoToScreen(CaveScreenManager::Screen::HomeScreen);
        award.visit();
    }));
}

}  // namespace kerfu
