#include "screens/run/hud/pickup_icon_manager.h"

#include <algorithm>
#include <ranges>

#include "core/game_manager.h"
#include "core/pool/object_pool.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/pickups/pickup.h"
#include "gameplay/player/player_controller.h"
#include "replay/brasken_replay_manager.h"
#include "screens/run/photo/screenshot_screen.h"
#include "ui/bling/item_blinger.h"
#include "ui/layout/rect_transform_extension.h"
#include "ui/screens/game_screen_manager.h"

namespace kerfu {
namespace {

// Metres.
constexpr float MAX_RENDER_DISTANCE = 300;
constexpr float MIN_RENDER_DISTANCE = 100;
const Vec3 PICKUP_POS_OFFSET(2, 2, 0);
// Canvas units kept free at the top for the distance, the buttons and the counters: a bubble's tip
// goes no higher, so that the bubble, which stands about 80 units tall, stays below them.
constexpr float TOP_BAND = 190;
// Canvas units between the tips of two bubbles that would otherwise cover each other.
constexpr float BUBBLE_SPACING = 72;

}  // namespace

KERFU_COMPONENT(PickupIconManager);

void PickupIconManager::TrackPickup(const Pickup* pickup) {
    // Before the run, the pickups' pool wakes each of them once to warm it up.
    if (BraskenReplayManager::PlayingReplay() || !IsActiveAndEnabled()) return;
    // Coins, the first type, have no icon.
    SceneObject* icon =
        Object()->Require<ObjectPool>()->GetObject(static_cast<int>(pickup->pickup) - 1);
    icon->SetParent(Object(), Keep::LocalPose);
    icon->Require<Animator>()->SetEnabled(true);
    trackingInfo.push_back({pickup->Object(), icon});
    std::ranges::sort(trackingInfo, std::greater(), [](const PickupTrackingInfo& tracker) {
        return tracker.pickup->Position().z;
    });
    for (const PickupTrackingInfo& tracker : trackingInfo)
        tracker.icon->SetSiblingIndex(Object()->ChildCount());
}

void PickupIconManager::StopTrackingPickup(const Pickup* pickup) {
    if (BraskenReplayManager::PlayingReplay()) return;
    ReleaseTrackers(
        [&](const PickupTrackingInfo& tracker) { return tracker.pickup == pickup->Object(); });
}

void PickupIconManager::ReleaseTrackers(
    const std::function<bool(const PickupTrackingInfo&)>& isDone) {
    std::erase_if(trackingInfo, [&](const PickupTrackingInfo& tracker) {
        if (!isDone(tracker)) return false;
        exitingTrackers.push_back(tracker);
        return true;
    });
}

void PickupIconManager::OnUpdate() {
    Object()->Require<CanvasGroup>()->alpha = ScreenshotScreen::active ? 0 : 1;
    if (ScreenshotScreen::active) return;

    ReleaseTrackers([this](const PickupTrackingInfo& tracker) { return !Follow(tracker); });
    SpreadOverlapping();
    std::erase_if(exitingTrackers, [this](const PickupTrackingInfo& tracker) {
        if (tracker.scaleOutProgression < 1) return false;
        Object()->Require<ObjectPool>()->ReleaseObject(tracker.icon);
        return true;
    });
    for (PickupTrackingInfo& tracker : exitingTrackers) tracker.ScaleOut();
}

bool PickupIconManager::Follow(const PickupTrackingInfo& tracker) const {
    const Vec3 player = PlayerController::instance->playerXForm->Position();
    const Vec3 pickup = tracker.pickup->Position();
    const float distance = glm::distance(player, pickup);
    if (distance > MAX_RENDER_DISTANCE) return true;
    if (player.z > pickup.z || distance < MIN_RENDER_DISTANCE) return false;
    // The track is built while the cut-scene's camera is still looking the other way.
    if (!GameManager::instance->gameStartedAndIntroOver) return true;

    const UIRect& canvas = *GameScreenManager::instance->coinBlinger->TargetCanvas();
    const Vec2 point = RectTransformExtension::WorldToCanvasPosition(
        canvas, *GameManager::instance->cameraController->myCamera, pickup + PICKUP_POS_OFFSET);
    const Vec2 lowest = canvas.Area().Min();
    const Vec2 highest = canvas.Area().Max() - Vec2(0, TOP_BAND);
    tracker.icon->SetActive(true);
    tracker.icon->SetLocalPosition({glm::clamp(point, lowest, glm::max(highest, lowest)), 0});
    return true;
}

void PickupIconManager::SpreadApart(std::vector<Vec2>& nearestFirst, float spacing) {
    for (auto bubble = nearestFirst.begin(); bubble != nearestFirst.end(); ++bubble) {
        for (auto other = nearestFirst.begin(); other != bubble; ++other) {
            if (glm::abs(bubble->y - other->y) >= spacing) continue;
            if (glm::abs(bubble->x - other->x) >= spacing) continue;
            bubble->x = other->x + (bubble->x < other->x ? -spacing : spacing);
        }
    }
}

void PickupIconManager::SpreadOverlapping() const {
    // The nearest pickup keeps its place, and the icons behind it stay readable.
    std::vector<SceneObject*> icons;
    std::vector<Vec2> places;
    for (const PickupTrackingInfo& tracker : std::views::reverse(trackingInfo)) {
        if (!tracker.icon->IsActiveSelf()) continue;
        icons.push_back(tracker.icon);
        places.emplace_back(tracker.icon->LocalPosition());
    }
    SpreadApart(places, BUBBLE_SPACING);
    for (size_t i = 0; i < icons.size(); ++i) icons[i]->SetLocalPosition({places[i], 0});
}

void PickupIconManager::PickupTrackingInfo::ScaleOut() {
    icon->Require<Animator>()->SetEnabled(false);
    scaleOutProgression += Time::Delta();
    icon->SetLocalScale(Lerp(icon->LocalScale(), Vec3(0), scaleOutProgression));
}

}  // namespace kerfu
