/*
 * Draws one egg of the nest from its `RewardChest`: the status picks the card, and status and tier
 * together pick the glow. State flows one way, from `target` through UpdateState to the scene
 * objects, so a status changed elsewhere shows only after UpdateState runs. Update makes one
 * change of status by itself, from CountingDown to ReadyToOpen. An empty place has a null
 * `target`: SetTargetData, ToggleUIOnHatchingTest and Update allow for it, while the other methods
 * that read the egg need one to be set.
 */
#include "screens/frontend/eggs/reward_egg_object.h"

#include "core/android/marlok_haptic.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"
#include "online/ads/ad_mediation.h"
#include "screens/frontend/wares.h"
#include "ui/layout/rect_transform_extension.h"
#include "ui/translation/translation.h"

namespace kerfu {
namespace {

using Status = RewardChest::Status;

constexpr float DIAL_STEPS = 32;
// After the three tiers' bursts.
constexpr int DAILY_DEBRIS = 3;

/// A new egg has no card.
int CardIndex(Status status) {
    return static_cast<int>(status) - 1;
}

}  // namespace

// Setting the same egg again is a full reset: it brings back the egg and glows that Pop hid, and
// clears the debris. The screen relies on this for the daily egg.
void RewardEggObject::SetTargetData(std::shared_ptr<RewardChest> egg) {
    target = std::move(egg);
    for (SceneObject* part :
         {card.Get(), sceneObj.Get(), sceneObj->Require("Egg"), sceneObj->Require("Glows")}) {
        part->SetActive(target != nullptr);
    }
    if (!target) return;
    // The daily egg's model doesn't go by tier, so its children are left as they are.
    if (!target->IsDaily()) ShowOnlyChild(*sceneObj->Require("Egg"), target->tier);
    ShowOnlyChild(*sceneObj->Require("Debris"), -1);
    UpdateState();
}

void RewardEggObject::SetStatus(Status status) {
    target->status = status;
    UpdateState();
}

// Not for a new egg, whose index fits no child.
SceneObject& RewardEggObject::StatusCard(Status status) const {
    return *card->Child(CardIndex(status));
}

void RewardEggObject::UpdateState() {
    const Status status = target->status;
    ShowOnlyChild(*card, CardIndex(status));
    // -1 matches no child, so an egg that isn't ready has no glow.
    ShowOnlyChild(*sceneObj->Require("Glows"), status == Status::ReadyToOpen ? target->tier : -1);
    if (SceneObject* offer = StatusCard(Status::CountingDown).Find("AdSkip")) {
        offer->SetActive(!target->IsDaily() && AdMediation::IsRewardedVideoAvailable());
    }
    if (status == Status::New) sceneObj->Require<Animator>()->SetTrigger("Appear");
    if (status == Status::PreCountdown) {
        // Part hours are dropped: 5 h 40 min shows as 5.
        const auto hours =
            std::chrono::floor<std::chrono::hours>(target->ThisChestOpenTime()).count() % 24;
        StatusCard(status)
            .Require<Label>("Time/Text")
            ->SetText(Translation::Format("cave.eggs.precountdown", static_cast<int>(hours)));
    }
}

void RewardEggObject::ToggleUIOnHatchingTest(bool anEggIsHatching) {
    if (!target || target->IsDaily()) return;
    card->SetActive(!anEggIsHatching || target->status == Status::CountingDown);
}

void RewardEggObject::Update() {
    if (!target) return;
    if (target->status == Status::CountingDown) {
        SceneObject& timer = *StatusCard(Status::CountingDown).Require("Timer");
        timer.Require<Label>("Text")->SetText(target->GetStringTimeToUnlock());
        // The dial moves in notches: a progress of 0.4 gives floor(12.8) = 12, so the fill is
        // 12/32 = 0.375.
        timer.Require<Image>("Dial/Fill")
            ->SetFillAmount(std::floor(target->GetProgressionNormalized() * DIAL_STEPS) /
                            DIAL_STEPS);
        if (target->IsReady()) SetStatus(Status::ReadyToOpen);
    }
    const Vec3 pin = RectTransformExtension::WorldToCanvasPosition(
        *card->GetInParents<Canvas>()->Object()->Require<UIRect>(), *Camera::Main(),
        sceneObj->Require("UIAnchor")->Position());
    card->SetLocalPosition({pin.x, pin.y, 0});
}

void RewardEggObject::PlayOpening() {
    sceneObj->Require<Animator>()->SetTrigger("Open");
}

void RewardEggObject::Pop() {
    MarlokHaptic::Long();
    sceneObj->Require("Egg")->SetActive(false);
    sceneObj->Require("Glows")->SetActive(false);
    ShowOnlyChild(*sceneObj->Require("Debris"), target->IsDaily() ? DAILY_DEBRIS : target->tier);
}

// The daily egg is looked at one unit above its anchor, the others at the anchor itself.
Vec3 RewardEggObject::EggFocusPoint() const {
    return sceneObj->Require("UIAnchor")->Position() + (target->IsDaily() ? UP : Vec3(0));
}

}  // namespace kerfu
