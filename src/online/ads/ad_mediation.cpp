/*
 * Starting the component runs Init, which wires the callbacks, starts the SDK and, once the SDK
 * reports that it is ready, loads the ads. OnUpdate watches for the touch that reveals a vanished
 * ad. Interstitials and rewarded videos share its single action, so arming it for one replaces
 * whatever the other left there.
 */
#include "online/ads/ad_mediation.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "online/ads/ad_configuration.h"
#include "online/ads/age_entry.h"
#include "online/ads/banner_ad.h"
#include "online/ads/interstitial_ad.h"
#include "online/ads/open_ad.h"
#include "platform/ads/ad_sdk.h"

namespace kerfu {
namespace {

constexpr int MIN_AGE_FOR_ADS = 16;
/// The finger that asked for the ad may still be down.
constexpr std::chrono::seconds EMERGENCY_DELAY(1);

}  // namespace

KERFU_COMPONENT(AdMediation);

void AdMediation::OnStart() {
    instance = this;
    Init();
}

void AdMediation::Init() {
    // Set first: the SDK may report at once, and loading asks whether it has started.
    if (std::exchange(bNetworkStarted, true)) return;
    const int age = AgeEntry::GetPlayerAge();
    Log::Debug("AD Mediation: player age - {}", age);
    // An unknown age is 0 and passes: 15 stops here, 16 and 0 go on. `bNetworkStarted` stays set,
    // so a later call won't start the SDK either.
    if (age > 0 && age < MIN_AGE_FOR_ADS) {
        AdConfiguration::isAgeRestricted = true;
        return;
    }
    InterstitialAd::CallbacksSetup();
    RewardedCallbacksSetup();
    OpenAd::CallbacksSetup();
    AdSdk::Get().initialized.Subscribe(LoadAllAds).Detach();
    AdSdk::Get().Initialize();
}

void AdMediation::LoadAllAds() {
    InterstitialAd::LoadAd();
    LoadRewardedAd();
    BannerAd::LoadAd();
    OpenAd::LoadAd();
    onMediationStarted.Raise();
}

void AdMediation::ShowMediationDebugger() {
    AdSdk::Get().ShowDebugger();
}

void AdMediation::StartEmergencyAdOver(std::function<void()> action) {
    if (!instance) return;
    instance->onEmergency = std::move(action);
    instance->timeShouldCheckInput = Time::UtcNow() + EMERGENCY_DELAY;
}

void AdMediation::EndEmergencyAdOver() {
    if (instance) instance->onEmergency = nullptr;
}

void AdMediation::OnUpdate() {
    if (onEmergency && Time::UtcNow() > timeShouldCheckInput && !Input::Touches().empty()) {
        // Emptied before the call, so an action that arms a new watch doesn't lose it.
        std::exchange(onEmergency, {})();
    }
}

}  // namespace kerfu
