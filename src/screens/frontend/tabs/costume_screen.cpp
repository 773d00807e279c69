/*
 * Runs the costume tab, which switches between an inventory of owned parts and a shop that sells
 * costumes part by part. Clicks change the saved data or shopCostumeIndex and then call
 * UpdateState, which redraws the open list, dresses the doll and sets the hub's shared action
 * button. The doll is shared with the hub too, so what the shop tries on it is taken off again in
 * OnDisable. Lists, icons and state panels are found by enum value, so the order of the scene's
 * children must match the enums.
 */
#include "screens/frontend/tabs/costume_screen.h"

#include <fmt/core.h>

#include "core/data/costume_data_set.h"
#include "core/remote/cloud_values.h"
#include "core/save/game_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "gameplay/doll/player_costume.h"
#include "online/analytics/analytics.h"
#include "screens/frontend/cave/cave_idle_controller.h"
#include "screens/frontend/cave_screen_manager.h"
#include "screens/frontend/common_screen.h"
#include "screens/frontend/home_screen.h"
#include "screens/frontend/preview/pivots.h"
#include "screens/frontend/wares.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

// The shop controls need a child for each tier, "Rarity/Tier0" to "Rarity/Tier2".
constexpr int TIER_COUNT = 3;
// Canvas units a frame.
constexpr float HIGHLIGHT_SPEED = 16;

int CostumeCount() {
    return static_cast<int>(CostumeDataSet::Instance().data.size());
}

PlayerCostume& Doll() {
    return *HomeScreen::instance->playerDollCostumeSystem;
}

}  // namespace

KERFU_COMPONENT(CostumeScreen);

void CostumeScreen::Declare(Fields<CostumeScreen>& type) {
    type.Field("characterPivot", &CostumeScreen::characterPivot)
        .Field("changeEffect", &CostumeScreen::changeEffect)
        .Field("partIcons", &CostumeScreen::partIcons);
}

void CostumeScreen::ScreenAwake() {
    SceneObject* panel = Object();
    for (const bool toShop : {true, false}) {
        AssignButtonListener(panel, toShop ? "ScreenTabs/Shop" : "ScreenTabs/Inventory", [=, this] {
            AudioManager::Play(SoundType::UI_Click);
            SwapScreens(toShop);
        });
    }
    AssignButtonListener(panel, "Inventory/Randomize", [this] { RandomizeInventoryCostume(); });
    AssignButtonListener(panel, "Shop/CostumeControls/Prev", [this] { CycleShopCostume(-1); });
    AssignButtonListener(panel, "Shop/CostumeControls/Next", [this] { CycleShopCostume(1); });
    AssignButtonListener(panel, "Shop/BundleInfo", [this] { OnViewGliderClicked(); });
    for (const CostumeLocation part : COSTUME_LOCATIONS) {
        // partIcons needs an entry for each location, in the order of CostumeLocation.
        const auto& icon = partIcons[static_cast<size_t>(part)];
        SceneObject* owned = &Row("Inventory/Parts", part);
        owned->Require<Image>("PartTab/Icon")->SetSprite(icon);
        AssignButtonListener(owned, "Prev", [=, this] { CycleInventoryCostume(-1, part); });
        AssignButtonListener(owned, "Next", [=, this] { CycleInventoryCostume(1, part); });
        SceneObject* offered = &Row("Shop/Parts", part);
        offered->Require<Image>("PartIcon")->SetSprite(icon);
        AssignButtonListener(offered, "States/Purchase/Button",
                             [=, this] { OnCoinBuyClicked(part); });
    }
}

void CostumeScreen::OnEnable() {
    // A changed balance can change which prices are affordable, so the open list is redrawn.
    ListenWhileEnabled(CommonScreen::onCoinBalanceChanged, [this](int, int) { UpdateState(); });
    // Reopens the list that was last in use, and draws it through UpdateState.
    SwapScreens(inShop);
    characterPivot->SetTurning(true);
}

void CostumeScreen::OnUpdate() {
    SceneObject& tabs = *Object()->Require("ScreenTabs");
    SceneObject& highlight = *tabs.Require("TabHighlight");
    const Vec3 target = tabs.Require(inShop ? "Shop" : "Inventory")->LocalPosition();
    // Moves in steps of up to 16 units and stops on the target without overshooting, so it can run
    // on each frame.
    highlight.SetLocalPosition(MoveTowards(highlight.LocalPosition(), target, HIGHLIGHT_SPEED));
    // This override replaces the base update, so it has to be called by hand.
    HubTab::OnUpdate();
}

// The shop dresses the doll without saving, so leaving the tab puts the saved costume back on.
void CostumeScreen::OnDisable() {
    Doll().ApplySavedCostume();
    characterPivot->SetTurning(false);
}

const CostumeData& CostumeScreen::ShopCostume() const {
    return CostumeDataSet::Instance().GetCostume(shopCostumeIndex);
}

SceneObject& CostumeScreen::Row(std::string_view list, CostumeLocation location) const {
    return *Object()->Require(list)->Child(static_cast<int>(location));
}

void CostumeScreen::SwapScreens(bool toShop) {
    inShop = toShop;
    Object()->Require("Shop")->SetActive(inShop);
    Object()->Require("Inventory")->SetActive(!inShop);
    UpdateState();
}

void CostumeScreen::UpdateState() {
    CaveScreenManager::instance->charIdleController->PlayLookAtSelf();
    CommonScreen::instance->ShowCoins(true);
    inShop ? ShowShop() : ShowInventory();
}

// Puts the saved parts on the doll one by one, since each may come from a different costume. This
// also undoes a costume tried on in the shop.
void CostumeScreen::ShowInventory() {
    for (const CostumeLocation part : COSTUME_LOCATIONS) {
        const int worn = GameData::GetCostumeForPart(0, part);
        Row("Inventory/Parts", part)
            .Require<Label>("Costume/Text")
            ->SetText(Translation::Get(CostumeDataSet::Instance().GetIDFromIndex(worn)));
        Doll().SetCostume(worn, static_cast<int>(part));
    }
    HomeScreen::instance->SetDefaultPlayAction();
}

// Dresses the doll in the whole costume, owned or not. The action button offers to equip it only
// once it is complete, and is hidden until then.
void CostumeScreen::ShowShop() {
    const CostumeData& costume = ShopCostume();
    const bool isComplete = GameData::GetCostumeAvailable(costume.index);
    Doll().SetCostume(costume.index, PlayerCostume::ALL_PARTS);

    SceneObject& controls = *Object()->Require("Shop/CostumeControls");
    controls.Require<Label>("Text")->SetText(Translation::Get(costume.ID));
    controls.Require<Label>("Rarity/Text")->SetText(CostumeRarityName(costume.tier));
    for (int tier = 0; tier < TIER_COUNT; ++tier) {
        controls.Require(fmt::format("Rarity/Tier{}", tier))->SetActive(tier == costume.tier);
    }
    ShowOnlyChild(*Object()->Require("Shop/AbilityIcons"),
                  static_cast<int>(costume.fullSetAbility));
    ShowShopParts();

    SceneObject& bundle = *Object()->Require("Shop/BundleInfo");
    // The glider is advertised only while there is still something to unlock, and only if the
    // costume has one.
    bundle.SetActive(!isComplete && !costume.bundledGliderID.empty());
    bundle.Require<Label>("Text")->SetText(
        Translation::Format("cave.costume.unlocks", Translation::Get(costume.bundledGliderID)));

    if (isComplete) {
        HomeScreen::instance->SetCustomAction([this] { EquipShopCostume(); },
                                              Translation::Get("common.equip"), nullptr);
    } else {
        HomeScreen::instance->HideAction();
    }
}

void CostumeScreen::ShowShopParts() {
    const auto isOwned = std::bind_front(GameData::GetCostumePartAvailable, shopCostumeIndex);
    // A costume's first part must be won. After that the shop sells one at a time, from the top.
    bool mayOffer = std::ranges::any_of(COSTUME_LOCATIONS, isOwned);
    Object()->Require("Shop/Hint")->SetActive(!mayOffer);
    for (const CostumeLocation part : COSTUME_LOCATIONS) {
        PartState state = PartState::Owned;
        // The exchange lets only the first unowned part through as Purchasable. If just the second
        // part is owned, the first is for sale and those after the second are Locked. With none
        // owned, mayOffer starts false, so all are Locked and the hint shows.
        if (!isOwned(part))
            state = std::exchange(mayOffer, false) ? PartState::Purchasable : PartState::Locked;
        SceneObject& states = *Row("Shop/Parts", part).Require("States");
        ShowOnlyChild(states, static_cast<int>(state));
        SceneObject& button = *states.Require("Purchase/Button");
        const int price = CloudValues::GetCostumePartCost(ShopCostume().tier);
        // The glow follows what ShowPrice returns for this price.
        button.Require("AttentionGlow")
            ->SetActive(ShowPrice(*button.Require<Label>("Text"), price));
    }
}

void CostumeScreen::PlayChangeEffect() {
    changeEffect->Play();
    AudioManager::Play(SoundType::UI_WooshIn);
}

// Index 0 is left out of the shop, so the step wraps within 1 to CostumeCount() - 1. With 5
// costumes offered is 4: going back from 1 gives 1 + (0 - 1 + 4) % 4 = 4, and going on from 4
// gives 1 + 8 % 4 = 1. Adding offered keeps the left side of the remainder from going negative.
// There must be at least one costume besides index 0.
void CostumeScreen::CycleShopCostume(int direction) {
    AudioManager::Play(SoundType::UI_Select);
    const int offered = CostumeCount() - 1;
    shopCostumeIndex = 1 + (shopCostumeIndex - 1 + direction + offered) % offered;
    UpdateState();
    PlayChangeEffect();
}

void CostumeScreen::OnCoinBuyClicked(CostumeLocation location) {
    AudioManager::Play(SoundType::UI_Select);
    const int price = CloudValues::GetCostumePartCost(ShopCostume().tier);
    // The part is unlocked only after the payment has gone through, and a refusal leaves the data
    // untouched.
    if (!CommonScreen::instance->TryToBuy(price, "CostumeScreen")) return;
    GameData::SetCostumePartUnlocked(shopCostumeIndex, location);
    GameData::Save();
    // Needed even though the coin listener redraws too: a redraw during the payment would come
    // before the unlock and still show the part as unowned.
    UpdateState();
}

// Wears each part of the shop's costume. It relies on ShowShop to offer it only for a complete
// one, as it checks nothing itself. Switching to the inventory then shows the result.
void CostumeScreen::EquipShopCostume() {
    AudioManager::Play(SoundType::UI_Select);
    for (const CostumeLocation part : COSTUME_LOCATIONS)
        GameData::SetCostumeForPart(0, shopCostumeIndex, part);
    SwapScreens(false);
}

void CostumeScreen::OnViewGliderClicked() {
    HomeScreen::instance->GoToGliderFocus(ShopCostume().bundledGliderID);
}

void CostumeScreen::OnBackClicked() {
    AudioManager::Play(SoundType::UI_Button_Back);
}

void CostumeScreen::EnableInteraction(bool on) {
    HomeScreen::instance->EnableInteraction(on);
}

// Steps through the costumes, wrapping at both ends, until one with this part owned turns up. With
// 5 costumes, going back from 0 gives (0 - 1 + 5) % 5 = 4. The loop is limited to one full round,
// which ends on the starting index, so if no other is owned the worn part stays.
void CostumeScreen::CycleInventoryCostume(int direction, CostumeLocation location) {
    AudioManager::Play(SoundType::UI_Select);
    int index = GameData::GetCostumeForPart(0, location);
    for (int left = CostumeCount(); left > 0; --left) {
        index = (index + direction + CostumeCount()) % CostumeCount();
        if (GameData::GetCostumePartAvailable(index, location)) break;
    }
    Analytics::CostumePartSelected(index, location);
    GameData::SetCostumeForPart(0, index, location);
    UpdateState();
}

// Picks each part on its own, so the result can mix costumes.
void CostumeScreen::RandomizeInventoryCostume() {
    AudioManager::Play(SoundType::UI_Select);
    for (const CostumeLocation part : COSTUME_LOCATIONS) {
        // Index 0 is a candidate without an ownership check, so the list is not empty when Pick
        // draws from it.
        std::vector<int> owned = {0};
        for (int index = 1; index < CostumeCount(); ++index) {
            if (GameData::GetCostumePartAvailable(index, part)) owned.push_back(index);
        }
        GameData::SetCostumeForPart(0, Random::Pick(owned), part);
    }
    UpdateState();
    PlayChangeEffect();
    Analytics::CostumeRandomised();
}

}  // namespace kerfu
