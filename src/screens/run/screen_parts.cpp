/*
 * Shows messages, fills the egg slots and leaves a run through a fade, whose callback makes the
 * actual move.
 */
#include "screens/run/screen_parts.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/sprite.h"
#include "engine/scene/scene_object.h"
#include "screens/frontend/eggs/reward_chest_manager.h"
#include "ui/screens/fader.h"

namespace kerfu {
namespace {

constexpr float LEAVE_FADE_SECONDS = 0.25f;

}  // namespace

void ShowFeedback(SceneObject& feedback, const std::string& text) {
    // Inactive objects are searched too, because the message may still be hidden when its text is
    // set.
    feedback.GetInChildren<Label>(Search::IncludeInactive)->SetText(text);
    feedback.SetActive(true);
    feedback.Require<Animator>()->SetTrigger("Reset");
}

void FillEggPouch(SceneObject& pouch) {
    const auto& eggs = RewardChestManager::Instance().chests;
    const auto slots = pouch.Require("Slots")->Children();
    for (size_t i = 0; i < slots.size(); ++i) {
        auto* icon = slots[i]->Require<Image>("Icon");
        // With 2 eggs and 4 slots, the last two icons are hidden. Eggs beyond the number of slots
        // are not shown.
        icon->Object()->SetActive(i < eggs.size());
        if (i >= eggs.size()) continue;
        icon->SetSprite(Resources::Load<Sprite>(fmt::format("Images/Icons/Egg{}", eggs[i]->tier)));
    }
}

void FadeToNextRun() {
    // Both are set ahead of the fade, so they are in place when its callback calls Restart.
    GameManager::bSkipToGame = GameManager::bSkipIntro = true;
    Fader::instance->FadeOut(LEAVE_FADE_SECONDS, true,
                             [] { GameManager::instance->Restart(false); });
}

void FadeToCave() {
    Fader::instance->FadeOut(LEAVE_FADE_SECONDS, true, [] { GameManager::instance->ToTheCave(); });
}

}  // namespace kerfu
