/*
 * Shows one glider at a time on a turntable and sets the hub's main button to suit it: play,
 * equip, see the costume that brings it, buy, or nothing. Opening the tab, cycling, a coin change
 * and a purchase all end in UpdateState, which redraws from `selected` and the saved game.
 * ScreenAwake fills the list that `selected` points into, so it has to run first and find at least
 * one glider.
 */
#include "screens/frontend/tabs/glider_screen.h"

#include "core/data/costume_data_set.h"
#include "core/data/glider_data_set.h"
#include "core/save/game_data.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "online/analytics/analytics.h"
#include "screens/frontend/common_screen.h"
#include "screens/frontend/home_screen.h"
#include "screens/frontend/preview/pivots.h"
#include "screens/frontend/wares.h"
#include "ui/translation/translation.h"

namespace kerfu {

KERFU_COMPONENT(GliderScreen);

void GliderScreen::Declare(Fields<GliderScreen>& type) {
    type.Field("gliderPivot", &GliderScreen::gliderPivot);
}

void GliderScreen::ScreenAwake() {
    AssignButtonListener(Object(), "GliderControl/Info/Prev", [this] { CycleGlider(-1); });
    AssignButtonListener(Object(), "GliderControl/Info/Next", [this] { CycleGlider(1); });
    AssignButtonListener(Object(), "BundleInfo", [this] { OnViewCostumeClicked(); });
    const GliderDataSet& set = GliderDataSet::Instance();
    for (const int index : set.gliderSet) {
        // Negative entries are skipped, so a place in this list need not equal the glider's own
        // index. `selected` is a place in the list; GameData is asked with glider.index.
        if (index >= 0) gliders.push_back({&set.GetGlider(index), {}});
    }
}

void GliderScreen::OnEnable() {
    gliderPivot->SetTurning(true);
    ListenWhileEnabled(CommonScreen::onCoinBalanceChanged, [this](int, int) { UpdateState(); });
    // Taking the request empties it, so it counts for one opening only. The next one starts on the
    // equipped glider again.
    std::string id = std::exchange(requestedID, {});
    if (id.empty()) id = GliderDataSet::Instance().GetIDFromIndex(GameData::GetGlider());
    const auto wanted =
        std::ranges::find(gliders, id, [](const Entry& entry) { return entry.glider->ID; });
    // An ID that is not on display falls back to the first glider.
    selected = wanted == gliders.end() ? 0 : wanted - gliders.begin();
    UpdateState();
}

void GliderScreen::OnDisable() {
    gliderPivot->SetTurning(false);
}

const CostumeData* GliderScreen::Costume() const {
    const std::string& id = Shown().unlockedByCostumeID;
    return id.empty() ? nullptr : &CostumeDataSet::Instance().GetCostume(id);
}

void GliderScreen::ShowModel() {
    Entry& shown = gliders[selected];
    // A model is made once and kept, so cycling back to it only switches it on. Entries not yet
    // seen have no object and are passed over below.
    if (!shown.object)
        shown.object = HomeScreen::DisplayGlider(Shown(), gliderPivot->Object()->Child(0));
    for (const Entry& entry : gliders) {
        if (entry.object) entry.object->SetActive(&entry == &shown);
    }
}

void GliderScreen::UpdateState() {
    const GliderData& glider = Shown();
    ShowModel();
    SceneObject& plate = *Object()->Require("GliderControl/Info/Glider");
    plate.Require<Label>("Name/Text")->SetText(Translation::Get(glider.ID));
    plate.Require<Label>("Rarity/Text")->SetText(GliderRarityName(glider.tier));
    ShowOnlyChild(*plate.Require("Rarity/Tiers"), glider.tier);
    Analytics::GliderViewed(glider.ID);

    const CostumeData* costume = Costume();
    // An available costume is enough to equip its glider, even before the glider itself is marked
    // as unlocked.
    const bool canEquip = GameData::GetGliderUnlocked(glider.index) ||
                          (costume && GameData::GetCostumeAvailable(costume->index));
    SceneObject& bundle = *Object()->Require("BundleInfo");
    bundle.SetActive(!canEquip && costume);

    HomeScreen& hub = *HomeScreen::instance;
    // The order matters: a glider tied to a costume the player lacks leads to that costume, and is
    // not offered for coins even if it has a price.
    if (glider.index == GameData::GetGlider()) {
        hub.SetDefaultPlayAction();
    } else if (canEquip) {
        hub.SetCustomAction([this] { SetGlider(); }, Translation::Get("common.equip"), nullptr);
    } else if (costume) {
        const std::string name = Translation::Get(costume->ID);
        bundle.Require<Label>("Text")->SetText(
            Translation::Format("cave.glider.unlockedwith", name));
        hub.SetCustomAction([this] { OnViewCostumeClicked(); },
                            Translation::Format("gameoverscreen.get", name), nullptr);
    } else if (glider.UnlockableWithCoins()) {
        hub.SetCoinAction([this] { PurchaseGlider(); }, glider.Cost());
    } else {
        hub.HideAction();
    }
}

void GliderScreen::CycleGlider(int direction) {
    AudioManager::Play(SoundType::UI_Select);
    // The size is added first because the sum is unsigned. With five gliders, stepping back from 0
    // gives (0 + 5 - 1) % 5 = 4, the last one.
    selected = (selected + gliders.size() + direction) % gliders.size();
    UpdateState();
}

void GliderScreen::SetGlider() {
    AudioManager::Play(SoundType::UI_Select);
    if (GameData::GetGliderUnlocked(Shown().index)) Analytics::GliderEquipped(Shown().ID);
    UnlockAndUse();
}

void GliderScreen::PurchaseGlider() {
    const GliderData& glider = Shown();
    Analytics::GliderPurchaseAttempt(glider.ID);
    Analytics::GliderPurchaseResult(glider.ID, GameData::GetTotalCoinCount() >= glider.Cost());
    if (!CommonScreen::instance->TryToBuy(glider.Cost(), "GliderScreen")) return;
    Analytics::PurchaseGlider(glider.ID);
    UnlockAndUse();
}

// Both equipping and buying end here, so a glider that came with a costume gets its own unlock on
// first use. UpdateState runs last, to find the glider equipped and turn the button back to play.
void GliderScreen::UnlockAndUse() {
    GameData::SetGliderUnlocked(Shown().index);
    GameData::SetGlider(Shown().index);
    GameData::Save();
    HomeScreen::instance->LoadGlider();
    UpdateState();
}

void GliderScreen::OnViewCostumeClicked() {
    // Costume() is not null here: the bundle panel and the hub action that lead to this call are
    // set up only for a glider with a costume.
    HomeScreen::instance->GoToCostumeFocus(true, Costume()->index);
}

}  // namespace kerfu
