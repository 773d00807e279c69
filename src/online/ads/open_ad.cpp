/*
 * The callbacks keep an app-open ad in stock: a failed load is retried after a growing wait, a
 * successful one resets that wait, and a hidden ad is replaced at once. Without a unit id nothing
 * is loaded.
 */
#include "online/ads/open_ad.h"

#include "online/ads/reload_backoff.h"
#include "online/analytics/analytics.h"
#include "platform/ads/ad_sdk.h"

namespace kerfu {
namespace {

ReloadBackoff backoff;

void OnDisplayed() {
    OpenAd::onShow.Raise();
    Analytics::AdvertisingEvent("OpenAd", "Shown");
    Analytics::OpenAdAdSuccess();
}

void OnHidden() {
    OpenAd::LoadAd();
    OpenAd::onHide.Raise();
}

}  // namespace

void OpenAd::CallbacksSetup() {
    AdSdk::Notifications& on = AdSdk::Get().On(AdKind::AppOpen);
    on.loaded.Subscribe([] { backoff.Reset(); }).Detach();
    on.loadFailed.Subscribe([](int) { backoff.Retry(LoadAd); }).Detach();
    on.displayed.Subscribe(OnDisplayed).Detach();
    on.hidden.Subscribe(OnHidden).Detach();
}

void OpenAd::LoadAd() {
    if (!openAdUnitId.empty()) AdSdk::Get().Load(AdKind::AppOpen, openAdUnitId);
}

}  // namespace kerfu
