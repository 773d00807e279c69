/*
 * Gathers banner candidates by type and moves the chosen ones into the slots. Candidates come from
 * direct calls and from cloud records, which are passed to the handler for their template;
 * `FillComplete()` then lets the groups pick, so a candidate added later is not considered. The
 * entry animation needs both filled slots and an active object, and starts with whichever comes
 * last.
 */
#include "screens/run/game_over/banner_system.h"

#include "engine/canvas/controls/button.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "ui/messages/marlok_messages.h"

namespace kerfu {
namespace {

/// Seconds.
constexpr float BANNER_SEQUENCE_DELAY = 0.15f;
/// By type.
constexpr std::array BANNERS_WANTED = {1, 1, GameOverBannerGroup::AS_MANY_AS_FIT};

}  // namespace

KERFU_COMPONENT(BannerSystem);

// The slots must stay the first three children, with "Banners" and "Templates" after them.
std::span<SceneObject* const> BannerSystem::BannerSlots() const {
    return Object()->Children().first(NUM_BANNER_SLOTS);
}

std::shared_ptr<BannerSystem::Banner> BannerSystem::AddBanner(BannerType type, std::string_view ID,
                                                              std::function<void()> onClick,
                                                              Banner::Check isEligible) {
    auto banner = std::make_shared<Banner>(Object()->Require("Banners")->Require(ID),
                                           std::move(onClick), std::move(isEligible));
    Listen(banner->button->onClick, [banner] { banner->OnClick(); });
    return candidates[static_cast<size_t>(type)].emplace_back(banner);
}

void BannerSystem::AddBanner(Banner& banner) {
    // A slot is free when it has no child. If none is free, the banner stays where it is and is
    // not activated.
    for (SceneObject* slot : BannerSlots()) {
        if (slot->ChildCount() > 0) continue;
        banner.root->SetParent(slot, Keep::LocalPose);
        return banner.SetActive(true);
    }
}

void BannerSystem::RemoveBanner(Banner& banner) {
    banner.SetActive(false);
    banner.root->SetParent(Object()->Require("Banners"), Keep::LocalPose);
}

bool BannerSystem::AddTemplateHandler(const std::string& key, TemplateHandler func) {
    return templateHandlers.emplace(key, std::move(func)).second;
}

void BannerSystem::AddAllBannersFromCloud() {
    SceneObject* templateRoot = Object()->Find("Templates");
    if (!templateRoot) return;
    for (const BannerRecord& record : MarlokMessages::GetBanners()) {
        const auto handler = templateHandlers.find(record.templateName);
        if (handler == templateHandlers.end()) continue;
        const SceneObject* look = templateRoot->Find(record.templateName);
        if (!look) continue;
        // The copy must carry the record's id before the handler runs, because `AddBanner()` looks
        // a candidate up under "Banners" by that name.
        InstantiateInactive(look, Object()->Require("Banners"))->SetName(record.id);
        handler->second(record, *this);
    }
}

void BannerSystem::FillComplete(const std::function<void(const std::string&)>& onAdded) {
    AddAllBannersFromCloud();
    const auto place = [&](Banner& banner) {
        AddBanner(banner);
        if (onAdded) onAdded(banner.ID);
    };
    int bannerTally = 0;
    for (size_t type = 0; type < groups.size(); ++type) {
        groups[type].Setup(candidates[type]);
        // The types share one tally, so a type that finds nothing leaves room for later ones: one
        // to earn, none to spend, then up to two promotions.
        groups[type].Evaluate(bannerTally, place, BANNERS_WANTED[type]);
    }
    filled = true;
    if (Object()->IsActive()) StartRoutine(AnimateEntry());
}

void BannerSystem::SetActive(bool on) {
    if (on == Object()->IsActiveSelf()) return;
    Object()->SetActive(on);
    // Covers a fill made while the object was inactive, and starts the entry afresh if it had not
    // finished.
    if (on && filled && !entryAnimationComplete) StartRoutine(AnimateEntry());
}

Routine BannerSystem::AnimateEntry() {
    // An empty slot is hidden itself, while a filled one has only its banner hidden, so a slot
    // still active in the next loop has a child to show. With two banners the sounds come at about
    // 0 and 0.15 seconds, and the entry ends at about 0.3.
    for (SceneObject* slot : BannerSlots())
        (slot->ChildCount() == 1 ? slot->Child(0) : slot)->SetActive(false);
    for (int index = 0; index < NUM_BANNER_SLOTS; ++index) {
        const SceneObject* slot = Object()->Child(index);
        if (!slot->IsActiveSelf()) continue;
        AudioManager::Play(SoundType::UI_WooshIn);
        slot->Child(0)->SetActive(true);
        co_await Seconds(BANNER_SEQUENCE_DELAY);
    }
    entryAnimationComplete = true;
}

std::vector<Button*> BannerSystem::GetValidButtons(std::span<Button* const> buttons) {
    std::vector<Button*> valid;
    for (Button* button : buttons) {
        if (button->Object()->IsActiveSelf()) valid.push_back(button);
    }
    return valid;
}

void BannerSystem::RefreshControllerNavigation(std::span<Button* const> topButtonsAll,
                                               std::span<Button* const> bottomButtonsAll) {
    std::vector<Button*> column;
    for (SceneObject* slot : BannerSlots()) {
        // The entry animation may still be hiding the banners, hence the inactive search. Those
        // that are not interactable stay out of the column, so the pad skips them.
        auto* button = slot->GetInChildren<Button>(Search::IncludeInactive);
        if (!button) break;
        if (button->interactable) column.push_back(button);
    }
    if (column.empty()) return;

    const std::vector<Button*> top = GetValidButtons(topButtonsAll);
    const std::vector<Button*> bottom = GetValidButtons(bottomButtonsAll);
    const auto middle = [](const std::vector<Button*>& row) {
        // A row of four gives its third button and a row of three its second; an empty row gives
        // no link.
        return row.empty() ? nullptr : row[row.size() / 2];
    };
    for (size_t i = 0; i < column.size(); ++i) {
        column[i]->links.up = i > 0 ? column[i - 1] : middle(top);
        column[i]->links.down = i + 1 < column.size() ? column[i + 1] : middle(bottom);
    }
    for (Button* button : top) {
        if (button->interactable) button->links.down = column.front();
    }
    for (Button* button : bottom) {
        if (button->interactable) button->links.up = column.back();
    }
}

}  // namespace kerfu
