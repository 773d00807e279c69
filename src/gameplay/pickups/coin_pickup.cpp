/*
 * Adds the magnet's pull and the coin reward to the common pickup. Once a target is set, each
 * update draws the coin nearer and shrinks it, until touching a collector or falling behind sends
 * it back to the pool. Disabling clears the pull, so a reused coin starts at rest.
 */
#include "gameplay/pickups/coin_pickup.h"

#include "core/save/game_data.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "online/analytics/brasken_analytics_tracker.h"
#include "ui/bling/item_blinger.h"
#include "ui/screens/game_screen_manager.h"

namespace kerfu {
namespace {

// As many as a coin is worth.
constexpr int FLYING_COINS = 2;
constexpr float SWALLOWED_SCALE = 0.1f;

}  // namespace

KERFU_COMPONENT(CoinPickup);

void CoinPickup::Declare(Fields<CoinPickup>& type) {
    type.Extends<Pickup>().Field("magnetSpeed", &CoinPickup::magnetSpeed);
}

// The next use of this pooled object must not inherit the target, the pull or the shrunken size.
void CoinPickup::OnDisable() {
    Pickup::OnDisable();
    magnetTarget = nullptr;
    magnetLerp = 0;
    Object()->SetLocalScale(Vec3(1));
}

void CoinPickup::OnUpdate() {
    if (magnetTarget && Time::Delta() > 0) {
        magnetLerp += Time::Delta() * magnetSpeed;
        // The step starts from the current position while the factor grows, so the coin speeds up.
        // At speed 1 and frames of 0.1 s the factors are 0.1, 0.2 and 0.3, which leave 0.9, 0.72
        // and 0.504 of the distance to a resting target.
        Object()->SetPosition(Lerp(Object()->Position(), magnetTarget->Position(), magnetLerp));
        Object()->SetLocalScale(Lerp(Object()->LocalScale(), Vec3(SWALLOWED_SCALE), magnetLerp));
    }
    // Last, since this may return the coin to its pool.
    Pickup::OnUpdate();
}

void CoinPickup::Collect(const Collider& collector) {
    GameData::AddCollectedCoin();
    BraskenAnalyticsTracker::CollectCoin(1);
    if (const GameScreenManager* screens = GameScreenManager::instance;
        screens && screens->coinBlinger) {
        ItemBlinger& blinger = *screens->coinBlinger;
        blinger.SpawnBling(OnCanvas(blinger, Object()->Position()), FLYING_COINS);
    }
    onCoinCollected.Raise();
    Pickup::Collect(collector);
}

}  // namespace kerfu
