/*
 * Loads the save once, ties reward chests to it, and turns pauses into analytics sessions.
 * LoadGameData connects the chest hooks before it reads the save, so hatched eggs are counted from
 * then on. Pausing ends an analytics session and resuming starts one; quitting writes the save.
 */
#include "core/game_manager.h"
#include "core/remote/cloud_values.h"
#include "core/save/game_data.h"
#include "engine/base/time.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/interstitial_ad.h"
#include "online/analytics/analytics.h"
#include "online/analytics/brasken_analytics_tracker.h"
#include "screens/frontend/eggs/reward_chest.h"

namespace kerfu {
namespace {

// A longer stay in the background makes the return a new session.
constexpr std::chrono::minutes SESSION_TIMEOUT(30);

constexpr double SECONDS_PER_HOUR = 3600;

void CountHatchedEgg() {
    GameData::SetEggsHatched();
    GameData::Save();
    GameData::ApplyAchievements();
}

}  // namespace

void GameManager::LoadGameData() {
    // Also keeps a repeated call from subscribing CountHatchedEgg twice, which would count each
    // egg double.
    if (GameData::IsLoaded()) return;
    AssignChestManagerHooks();
    if (!GameData::Load()) {
        GameData::Save();
        AdConfiguration::SetFirstTimePlayerAds();
    }
    Analytics::LogStartup(GameData::GetCreationDate(), GameData::GetTotalCoinCount());
}

void GameManager::AssignChestManagerHooks() {
    RewardChest::onConsume.Subscribe(CountHatchedEgg).Detach();
    RewardChest::TierChestOpenTimeFunc = CloudValues::EggTierHatchTime;
    RewardChest::DailyChestOpenTimeFunc = [] {
        // Read at each call, so a changed remote value applies; 0.5 hours gives 1800 seconds.
        return FromSeconds(CloudValues::DailyEggCooldownHours() * SECONDS_PER_HOUR);
    };
}

void GameManager::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        BraskenAnalyticsTracker::SessionEnd(GameData::GetTotalCoinCount());
    } else {
        if (Time::UtcNow() - AdConfiguration::GetLastAdTime() > SESSION_TIMEOUT)
            GameData::StartSession();
        BraskenAnalyticsTracker::SessionStart();
    }
    // Comes after the check of the last ad time, so that check sees the value as it stood before
    // this call.
    AdConfiguration::OnApplicationPause(isPaused);
    onApplicationPause.Raise(isPaused);
}

void GameManager::OnApplicationQuit() {
    InterstitialAd::CleanUp();
    GameData::Save();
}

}  // namespace kerfu
