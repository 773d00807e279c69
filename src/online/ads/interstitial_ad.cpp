/*
 * One interstitial at a time goes from loading to showing to closed, tracked by the flags below.
 * The SDK's callbacks only record that a shown ad has closed; the state returns to idle when
 * IsClosed is next called, which also starts the next load if one is due. ShowAd makes that call
 * before it shows anything. Failed loads, failed displays and the emergency touch share one
 * handler, which retries after growing waits.
 */
#include "online/ads/interstitial_ad.h"

#include <fmt/core.h>

#include "online/ads/ad_mediation.h"
#include "online/ads/ads_debugger.h"
#include "online/ads/reload_backoff.h"
#include "online/analytics/analytics.h"
#include "online/http/marlok_connectivity.h"
#include "platform/ads/ad_sdk.h"

namespace kerfu {
namespace {

constexpr AdKind KIND = AdKind::Interstitial;
constexpr const char* ZONE = "Interstitial";
constexpr int EMERGENCY_TAP_CODE = -2;

// Set by ShowAd and cleared only in IsClosed, not by the SDK's callbacks.
bool adShowing = false;
bool adClosed = false;
bool failedToLoad = false;
int failedToLoadError = -1;
bool autoLoadNextAd = false;
// Keeps a second Load from going out while one is pending; success, failure or closing clears it.
bool loadingAdAlready = false;
bool clicked = false;
ReloadBackoff backoff;

void LoadInterstitial() {
    const std::string& unit = InterstitialAd::interstitialAdUnitId;
    if (!std::exchange(loadingAdAlready, true) && !unit.empty()) AdSdk::Get().Load(KIND, unit);
}

void SignalClosed() {
    loadingAdAlready = false;
    autoLoadNextAd = true;
    // A load that fails in the background closes nothing, and the watch may be a video's.
    if (!adShowing) return;
    adClosed = true;
    AdMediation::EndEmergencyAdOver();
}

void InterstitialFailure(int code) {
    failedToLoad = true;
    failedToLoadError = code;
    SignalClosed();
    backoff.RetryAfterPing(InterstitialAd::LoadAd);
}

void OnLoaded() {
    loadingAdAlready = false;
    backoff.Reset();
}

void OnHidden() {
    SignalClosed();
    // Gets through only because SignalClosed has just cleared `loadingAdAlready`.
    LoadInterstitial();
}

void ReportSkippedShow(bool closed, bool loaded) {
    AdsDebugger::lastInterResult =
        fmt::format("ShowAd() skipped because {}{}", closed ? "" : "Ad already open ",
                    loaded ? "" : "Ad Not loaded");
    // With error 7 the event reads "LoadFailure (7) Online" or "LoadFailure (7) Offline".
    std::string message =
        failedToLoad ? fmt::format("LoadFailure ({}) ", failedToLoadError) : "NotShown ";
    if (MarlokConnectivity::Reachable()) {
        MarlokConnectivity::PingTest([message](bool connected) {
            Analytics::AdvertisingEvent(ZONE, message + (connected ? "Online" : "Offline"));
        });
    } else {
        // Appended in place, so LogError below gets the suffix too. In the other branch the ping
        // answers through a callback with its own copy, and the logged text goes without it.
        Analytics::AdvertisingEvent(ZONE, message += "Offline");
    }
    InterstitialAd::LogError(message);
}

}  // namespace

void InterstitialAd::CallbacksSetup() {
    AdSdk::Notifications& on = AdSdk::Get().On(KIND);
    on.loaded.Subscribe(OnLoaded).Detach();
    on.loadFailed.Subscribe(InterstitialFailure).Detach();
    on.displayFailed.Subscribe(InterstitialFailure).Detach();
    on.hidden.Subscribe(OnHidden).Detach();
    on.displayed.Subscribe([] { OnDidFinishVideo.Raise(true, clicked); }).Detach();
    on.clicked.Subscribe([] { clicked = true; }).Detach();
}

void InterstitialAd::LoadAd() {
    if (!AdMediation::bNetworkStarted) {
        // Init leads back here through LoadAllAds once the SDK is ready.
        AdMediation::Init();
    } else if (!IsClosed()) {
        autoLoadNextAd = true;
    } else if (!IsLoaded()) {
        failedToLoad = false;
        LoadInterstitial();
    }
}

bool InterstitialAd::IsLoaded() {
    return AdSdk::Get().IsReady(KIND, interstitialAdUnitId);
}

bool InterstitialAd::IsClosed() {
    if (!adShowing) return true;
    if (!std::exchange(adClosed, false)) return false;
    // Cleared before LoadAd, which calls IsClosed again and would otherwise take the ad for still
    // open and put the load off.
    adShowing = failedToLoad = false;
    if (std::exchange(autoLoadNextAd, false)) LoadAd();
    return true;
}

bool InterstitialAd::ShowAd() {
    OnTryShowVideo.Raise();
    const bool closed = IsClosed();
    const bool loaded = IsLoaded();
    if (!closed || !loaded) {
        ReportSkippedShow(closed, loaded);
        return false;
    }
    // Set before Show, since SignalClosed ignores a failure reported while no ad counts as
    // showing.
    adShowing = true;
    clicked = false;
    OnDidStartVideo.Raise();
    AdMediation::StartEmergencyAdOver([] { InterstitialFailure(EMERGENCY_TAP_CODE); });
    if (!interstitialAdUnitId.empty()) AdSdk::Get().Show(KIND, interstitialAdUnitId, "");
    Analytics::AdvertisingEvent(ZONE, "Shown");
    Analytics::InterstitialAdSuccess();
    AdsDebugger::lastInterResult.clear();
    return true;
}

void InterstitialAd::LogError(std::string err) {
    AdsDebugger::lastError = std::move(err);
}

}  // namespace kerfu
