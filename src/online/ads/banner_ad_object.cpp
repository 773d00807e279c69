/*
 * When a banner shows or hides, this resizes its own rectangle and moves the lower edge of
 * "HudManager", so that the HUD ends where the banner begins.
 */
#include "online/ads/banner_ad_object.h"

#include "core/global.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"
#include "online/ads/banner_ad.h"

namespace kerfu {
namespace {

/// Canvas units.
constexpr float BANNER_HEIGHT = 90;
constexpr size_t BOTTOM_MARGIN = 2;

}  // namespace

KERFU_COMPONENT(BannerAdObject);

void BannerAdObject::OnCreate() {
    Listen(BannerAd::onShow, &BannerAdObject::Refresh);
    Listen(BannerAd::onHide, &BannerAdObject::Refresh);
    instance = this;
    canvas = Object()->Require<Canvas>("..");
    mainRect = &UIRect::Of(*Object()->Require("../HudManager"));
    bannerRect = &UIRect::Of(*Object());
    // Covers a banner that was already showing before the two events had this listener.
    Refresh();
}

void BannerAdObject::Refresh() {
    Vec2 lowerLeft;
    if (BannerAd::showing) {
        // Dividing by the scale gives canvas units: a margin of 60 at scale 2 becomes 30, and the
        // HUD starts at 120.
        const float inset = Global::GetSafeMargins()[BOTTOM_MARGIN] / canvas->ScaleFactor();
        lowerLeft = {mainRect->OffsetMin().x, inset + BANNER_HEIGHT};
        bannerRect->SetLength(1, lowerLeft.y);
    }
    mainRect->SetOffsets(lowerLeft, mainRect->OffsetMax());
    Object()->SetActive(BannerAd::showing);
}

}  // namespace kerfu
