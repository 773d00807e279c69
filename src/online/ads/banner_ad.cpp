/*
 * A banner appears when three things agree: a screen has requested it, the settings allow it, and
 * at least one has loaded. Requests, removals and finished loads call Refresh, which compares the
 * outcome with `showing` and acts only on a difference, so repeated loads raise no second
 * `onShow`.
 */
#include "online/ads/banner_ad.h"

#include "online/ads/ad_configuration.h"
#include "online/ads/ad_mediation.h"
#include "online/ads/reload_backoff.h"
#include "platform/ads/ad_sdk.h"

namespace kerfu {
namespace {

bool requested = false;
int loadedCount = 0;
ReloadBackoff backoff;

void CreateBanner() {
    AdSdk::Get().CreateBanner(BannerAd::bannerAdUnitId, AdSdk::BOTTOM_CENTER, Color{0, 0, 0, 0});
}

void AdLoadedSuccess() {
    backoff.Reset();
    ++loadedCount;
    BannerAd::Refresh();
}

}  // namespace

void BannerAd::LoadAd() {
    if (bannerAdUnitId.empty()) return;
    AdSdk::Notifications& on = AdSdk::Get().On(AdKind::Banner);
    on.loaded.Subscribe(AdLoadedSuccess).Detach();
    // Retries go to CreateBanner, since LoadAd would subscribe these handlers a second time.
    on.loadFailed.Subscribe([](int) { backoff.Retry(CreateBanner); }).Detach();
    CreateBanner();
}

void BannerAd::ShowBanner(int /*type*/, int wantedPosition) {
    requested = true;
    position = wantedPosition;
    // Starts the ad service if nothing has yet; the banner then appears when its load reports
    // back.
    AdMediation::Init();
    Refresh();
}

void BannerAd::RemoveBanner() {
    requested = false;
    Refresh();
}

void BannerAd::Refresh() {
    const bool wanted = AdConfiguration::banners && requested;
    if (loadedCount == 0 || wanted == showing) return;
    showing = wanted;
    if (showing) {
        AdSdk::Get().ShowBanner(bannerAdUnitId, position);
        onShow.Raise();
    } else {
        AdSdk::Get().HideBanner(bannerAdUnitId);
        onHide.Raise();
    }
}

}  // namespace kerfu
