/*
 * Pays a fixed number of coins when a doll steered by the player, or the glider it pilots, enters
 * the trigger. The `opened` flag limits this to once until the component is enabled again.
 */
#include "gameplay/pickups/coin_cache.h"

#include "core/save/game_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "gameplay/doll/driver.h"
#include "gameplay/player/critical_body_part.h"
#include "online/analytics/brasken_analytics_tracker.h"

namespace kerfu {

KERFU_COMPONENT(CoinCache);

void CoinCache::Declare(Fields<CoinCache>& type) {
    type.Field("coins", &CoinCache::coins)
        .Field("opener", &CoinCache::opener)
        .Field("openState", &CoinCache::openState);
}

void CoinCache::OnTriggerEnter(Collider& other) {
    const Driver* doll = OwnerOrPilotOf(other);
    if (opened || !doll || !doll->IsSteeredByPlayer()) return;
    // Set before paying, because the doll's other colliders may enter the trigger too and must
    // find it opened.
    opened = true;
    for (int coin = 0; coin < coins; ++coin) GameData::AddCollectedCoin();
    BraskenAnalyticsTracker::CollectCoin(coins);
    if (opener) opener->Play(openState);
}

}  // namespace kerfu
