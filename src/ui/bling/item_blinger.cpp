/*
 * Turns a reward into a burst of pooled icons and tracks them until the last one lands. SpawnBling
 * settles the previous callback, picks the timings and launches the icons, raising
 * activeBlingCount. Each icon calls Land, which lowers that count, plays the reward's sound and
 * tells the listeners its value. OnUpdate sees the count at zero and finishes the bling, so
 * completion comes from an update and not from the last landing itself.
 */
#include "ui/bling/item_blinger.h"

#include "core/android/marlok_haptic.h"
#include "core/save/game_data.h"
#include "engine/audio/sound_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/math/random.h"
#include "engine/scene/fields.h"
#include "gameplay/audio/audio_manager.h"
#include "ui/bling/bling_item.h"

namespace kerfu {
namespace {

const Vec2 SINGLE_BURST_OFFSET(0, 150);
/// From this reward on, one long sound replaces a chime for each icon.
constexpr int LARGE_REWARD = 20;
/// With exactly this many in flight, the next icon of a large reward is worth only one.
constexpr int ODD_ICON_COUNT = 75;

}  // namespace

KERFU_COMPONENT(ItemBlinger);

void ItemBlinger::BlingMoveParameters::Declare(Fields<BlingMoveParameters>& type) {
    type.Field("handleBlingCountsUnder", &BlingMoveParameters::handleBlingCountsUnder)
        .Field("moveDurationA", &BlingMoveParameters::moveDurationA)
        .Field("moveDurationB", &BlingMoveParameters::moveDurationB)
        .Field("sequenceDelayB", &BlingMoveParameters::sequenceDelayB);
}

void ItemBlinger::Declare(Fields<ItemBlinger>& type) {
    type.Field("blingItem", &ItemBlinger::blingItem)
        .Field("targetXForm", &ItemBlinger::targetXForm)
        .Field("burstOutCurve", &ItemBlinger::burstOutCurve)
        .Field("toTargetCurve", &ItemBlinger::toTargetCurve)
        .Field("spawnRadius", &ItemBlinger::spawnRadius)
        .Field("maxBlingCount", &ItemBlinger::maxBlingCount)
        .Field("poolSize", &ItemBlinger::poolSize)
        .Field("speed", &ItemBlinger::speed)
        .Field("blingMovementDynamics", &ItemBlinger::blingMovementDynamics);
}

void ItemBlinger::OnStart() {
    // SpawnBling may run before this first start, and its icons need the object to stay active.
    if (!blinging) Object()->SetActive(false);
}

UIRect* ItemBlinger::TargetCanvas() const {
    return &Object()->GetInParents<Canvas>()->Rectangle();
}

void ItemBlinger::SpawnBling(const Vec3& startPos, int amount, std::function<void()> callback) {
    const Vec3 endPos = TargetCanvas()->Object()->InverseTransformPoint(targetXForm->Position());
    SpawnBling(startPos, endPos, amount, std::move(callback));
}

void ItemBlinger::SpawnBling(const Vec3& startPos, const Vec3& endPos, int amount,
                             std::function<void()> callback) {
    if (amount > 1) {
        AudioManager::Play(SoundType::CoinPickup);
        MarlokHaptic::Long();
    }
    blingCoinCount = GameData::GetTotalCoinCount();
    while (const auto pending = std::exchange(completeCallback, {})) pending();
    // A pending callback may itself start a bling and leave a callback of its own, so the loop
    // above drains them until none is left before this one is stored.
    completeCallback = std::move(callback);

    Object()->SetActive(true);
    currentReward = amount;
    blinging = true;
    soundPlayed = false;
    // An amount of 0 launches nothing, and the bling then finishes in the next update that finds
    // no icon in flight.
    const int count = std::min(maxBlingCount, amount);
    for (const BlingMoveParameters& preset : blingMovementDynamics) {
        if (preset.handleBlingCountsUnder >= count) blingPreset = preset;
    }
    for (int i = 0; i < count; ++i) {
        // A single icon rises straight up; several scatter at random within spawnRadius.
        const Vec2 offset =
            amount > 1 ? Random::InsideUnitCircle() * spawnRadius : SINGLE_BURST_OFFSET;
        BlingItem* icon = GetBling();
        const int value = NextValue();
        // An icon taken from the air gives up its first flight, and its place in the count.
        if (!icon->Object()->IsActiveSelf()) ++activeBlingCount;
        icon->BlingToPoint(this, {Vec2(startPos), 0}, {Vec2(startPos) + offset, 0},
                           blingPreset.sequenceDelayB * static_cast<float>(i), endPos, value);
    }
}

int ItemBlinger::NextValue() const {
    // A reward within maxBlingCount gets one icon for each unit, so the values add up to it. The
    // count is read before SpawnBling adds the icon being valued.
    return currentReward <= maxBlingCount || activeBlingCount == ODD_ICON_COUNT ? 1 : 2;
}

BlingItem* ItemBlinger::GetBling() {
    // The pool grows as it is first used, which keeps hundreds of objects out of every scene load.
    const size_t index = blingIndex++ % static_cast<size_t>(std::max(poolSize, 1));
    if (index >= allBling.size()) {
        SceneObject* icon = Instantiate(blingItem, Object());
        // Inactive from the start, so that SpawnBling counts the new icon as one more in flight.
        icon->SetActive(false);
        allBling.emplace_back(icon->Require<BlingItem>());
    }
    return allBling[index];
}

void ItemBlinger::Land(int value) {
    --activeBlingCount;
    if (!soundPlayed) PlaySound();
    if (!onItemIncrement.HasListeners()) return;
    // Raised before the sum grows: a listener that reads blingCoinCount here sees it without this
    // icon.
    onItemIncrement.Raise(value);
    blingCoinCount += value;
}

void ItemBlinger::PlaySound() {
    // Without a SoundSource on the object even a small reward lands silently, and soundPlayed
    // stays false.
    auto* soundSource = Object()->Get<SoundSource>();
    if (!soundSource) return;
    // Once a reward: the first icon to land chimes, small rewards with a lighter sound.
    soundPlayed = true;
    if (currentReward < LARGE_REWARD) return AudioManager::Play(SoundType::PresentAwardSmall);
    soundSource->Play();
}

void ItemBlinger::OnUpdate() {
    if (!blinging || activeBlingCount > 0) return;
    // The state is cleared and the callback taken out before anyone is told, because a listener
    // may start the next bling at once. Its SpawnBling would otherwise run this callback early,
    // and its own state would be overwritten.
    blinging = false;
    const auto callback = std::exchange(completeCallback, {});
    onFinishedBling.Raise();
    if (callback) callback();
}

}  // namespace kerfu
