/*
 * Decides which offers may appear and how each one looks. A banner is eligible if its remote
 * switch and its own check allow it, and it shows its open or its used state. A group walks its
 * banners in shuffled order and remembers the place it reached, so that the next fill goes on from
 * there.
 */
#include "screens/run/game_over/banner.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "core/remote/cloud_settings.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"

namespace kerfu {

// The object's parent at this moment becomes `home`, which `Active()` compares against, so a
// banner must be built before it is moved into a slot.
GameOverBanner::GameOverBanner(SceneObject* root, std::function<void()> onClick,
                               Check eligibilityCheck)
    : ID(root->Name()),
      root(root),
      button(root->Require<Button>()),
      home(root->Parent()),
      onClick(std::move(onClick)),
      eligibilityCheck(std::move(eligibilityCheck)) {}

// An ID such as "FreeCoins" gives the key "gameover-banner-freecoins". The check runs only if the
// switch is on, and a banner without one passes.
bool GameOverBanner::Eligible() {
    std::string key = "gameover-banner-" + ID;
    std::ranges::transform(key, key.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    return CloudSettings::GetBoolean(key, true) && (!eligibilityCheck || eligibilityCheck(*this));
}

bool GameOverBanner::Active() const {
    return root->Parent() != home;
}

void GameOverBanner::SetFillState(const Message& onAppearMessage, const Message& onConsumeMessage) {
    ShowState("OnAppear", onAppearMessage);
    ShowState("OnConsume", onConsumeMessage);
    button->SetInteractable(onAppearMessage.has_value());
}

void GameOverBanner::SetVisibleState(bool showOnAppear) {
    // An empty string shows a state with the text it has, while `nullopt` hides it.
    showOnAppear ? SetFillState("", std::nullopt) : SetFillState(std::nullopt, "");
}

void GameOverBanner::ShowState(std::string_view state, const Message& message) {
    SceneObject* object = root->Find(state);
    if (!object) return;
    object->SetActive(message.has_value());
    if (message && !message->empty()) object->Require<Label>("Text")->SetText(*message);
}

void GameOverBanner::Flash() {
    if (!Active()) return;
    SetActive(false);
    SetActive(true);
}

void GameOverBanner::SetActive(bool on) {
    root->SetActive(on);
}

void GameOverBanner::OnClick() {
    if (onClick) onClick();
}

void GameOverBannerGroup::Setup(Banners newBanners) {
    banners = std::move(newBanners);
    // The indices are places in the list, so with an unchanged count they still fit the new banner
    // objects.
    if (indices.size() == banners.size()) return;
    indices.resize(banners.size());
    std::iota(indices.begin(), indices.end(), 0);
    Shuffle();
    if (lastBannerIndex >= std::ssize(indices)) lastBannerIndex = 0;
}

void GameOverBannerGroup::Shuffle() {
    const int count = static_cast<int>(indices.size());
    // Two simply alternate.
    if (count < 3) return;
    for (int& index : indices) std::swap(index, indices[Random::Range(0, count)]);
}

void GameOverBannerGroup::Evaluate(int& bannerTally,
                                   const std::function<void(GameOverBanner&)>& addBanner,
                                   int requestedAmount) {
    // A shuffle on the way can bring a banner round again before the others have had their turn.
    std::set<int> tried;
    // Counting distinct banners ends the loop even if a shuffle repeats some, and an empty group
    // never enters it, which avoids a modulo by zero. A request of -1 only moves further from
    // zero, leaving the slots and the banners as the limits.
    while (bannerTally < NUM_BANNER_SLOTS && requestedAmount != 0 &&
           tried.size() < banners.size()) {
        const int index = indices[lastBannerIndex];
        if (tried.insert(index).second && banners[index]->Eligible()) {
            addBanner(*banners[index]);
            ++bannerTally;
            --requestedAmount;
        }
        // An ineligible banner uses up its turn as well.
        lastBannerIndex = (lastBannerIndex + 1) % static_cast<int>(indices.size());
        if (lastBannerIndex == 0) Shuffle();
    }
}

}  // namespace kerfu
