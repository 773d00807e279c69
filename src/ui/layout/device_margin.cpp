/*
 * Insets rectangles by the screen's safe margins and a banner's band. DeviceMargin gathers its
 * listeners on creation and applies the margins at start, then again whenever the orientation or
 * banner changes or a refresh is raised. Each listener works from its remembered first offsets, so
 * applying is repeatable. DeviceOrientation supplies the orientation event, while
 * BannerAdjustments acts alone, once, on creation.
 */
#include "ui/layout/device_margin.h"

#include "core/global.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"
#include "online/ads/banner_ad.h"

namespace kerfu {
namespace {

/// In canvas units.
constexpr float BANNER_HEIGHT = 100;
constexpr int BANNER_AT_TOP = 1;
/// Canvas units to a pixel, for a margin that has no canvas to ask.
constexpr float ASSUMED_UNITS_PER_PIXEL = 0.5f;

}  // namespace

KERFU_COMPONENT(DeviceMargin);
KERFU_COMPONENT(DeviceMarginElement);
KERFU_COMPONENT(DeviceMarginSimulator);
KERFU_COMPONENT(DeviceOrientation);
KERFU_COMPONENT(BannerAdjustments);

void DeviceMargin::Listener::Declare(Fields<Listener>& type) {
    type.Field("rect", &Listener::rect).Field("constraints", &Listener::constraints);
}

void DeviceMargin::Listener::Apply(Vec4 margins) {
    if (!rect) return;
    if (!start) start = Vec4(rect->OffsetMin(), rect->OffsetMax());
    const auto follows = [&](Edge edge) {
        return std::ranges::any_of(constraints, [&](Edge chosen) {
            // Edges are bit masks: Horizontal is 5, so it matches both Left (1) and Right (4).
            return (static_cast<int>(chosen) & static_cast<int>(edge)) != 0;
        });
    };
    // The anchors decide how a margin acts. A rectangle stretched over its parent has a `rigid` of
    // 0, and each side moves in by its own margin. One anchored to a single point has 1, and moves
    // without changing size when both sides follow: anchored at the middle, with margins of 40
    // left and 0 right, it shifts right by 20.
    const Vec2 fromLow = Vec2(margins[0], margins[2]) * (1.0f - rect->AnchorMin());
    const Vec2 fromHigh = Vec2(margins[1], margins[3]) * rect->AnchorMax();
    const Vec2 rigid = 1.0f - (rect->AnchorMax() - rect->AnchorMin());
    const Vec2 low =
        (fromLow - fromHigh * rigid) * Vec2(follows(Edge::Left), follows(Edge::Bottom));
    const Vec2 high = (fromHigh - fromLow * rigid) * Vec2(follows(Edge::Right), follows(Edge::Top));
    rect->SetOffsets(Vec2(start->x, start->y) + low, Vec2(start->z, start->w) - high);
}

void DeviceMargin::Declare(Fields<DeviceMargin>& type) {
    type.Field("listeners", &DeviceMargin::listeners)
        .Field("ignoreBannerAdMargins", &DeviceMargin::ignoreBannerAdMargins)
        .Field("background", &DeviceMargin::background);
}

void DeviceMargin::OnCreate() {
    // Inactive elements are gathered too, so they are already in place when shown. Elements added
    // later are not picked up.
    for (auto* element : Object()->GetAllInChildren<DeviceMarginElement>(Search::IncludeInactive)) {
        childListeners.push_back({&element->Rectangle(), element->constraints});
    }
}

void DeviceMargin::OnEnable() {
    ListenWhileEnabled(DeviceOrientation::onOrientationChanged, [this](auto) { ApplyMargins(); });
    for (Event<>* event : {&BannerAd::onShow, &BannerAd::onHide, &onRefresh}) {
        ListenWhileEnabled(*event, &DeviceMargin::ApplyMargins);
    }
}

void DeviceMargin::ApplyMargins() {
    const auto pixels = Global::GetSafeMargins();
    const auto* canvas = Object()->Get<Canvas>();
    // Pixels become canvas units: with a scale factor of 2, a margin of 80 pixels is 40 units.
    Vec4 margins = Vec4(pixels[0], pixels[1], pixels[2], pixels[3]) *
                   (canvas ? 1 / canvas->ScaleFactor() : ASSUMED_UNITS_PER_PIXEL);
    const bool hasBanner = BannerAd::showing && !ignoreBannerAdMargins;
    // The banner has to widen the margins before the listeners get them.
    if (hasBanner) MakeRoomForBanner(margins);
    if (background) background->Object()->SetActive(hasBanner);
    for (Listener& listener : listeners) listener.Apply(margins);
    for (Listener& listener : childListeners) listener.Apply(margins);
}

void DeviceMargin::MakeRoomForBanner(Vec4& margins) {
    const bool atTop = BannerAd::GetPosition() == BANNER_AT_TOP;
    // A reference, so that the caller's margins grow: index 3 is the top and 2 the bottom.
    float& band = margins[atTop ? 3 : 2];
    band += BANNER_HEIGHT;
    if (!background) return;
    // For a stretched background in an area 1000 high, a safe margin of 40 makes a band of 140 and
    // a rest of 860. Raising the lower edge by 860 leaves the top 140; lowering the upper edge by
    // 860 leaves the bottom 140.
    const Vec2 rest(0, UIRect::AreaOf(Object()).height - band);
    background->SetOffsets(atTop ? rest : Vec2(), atTop ? Vec2() : -rest);
}

void DeviceMarginElement::Declare(Fields<DeviceMarginElement>& type) {
    type.Field("constraints", &DeviceMarginElement::constraints);
}

void DeviceOrientation::OnResized() {
    // Without listeners the orientation isn't recorded either, so `lastOrientation` keeps its old
    // value until a resize that somebody listens to.
    if (!onOrientationChanged.HasListeners()) return;
    const Orientation now =
        Area().width > Area().height ? Orientation::Landscape : Orientation::Portrait;
    // The last orientation is shared by all instances, so only the first one to notice a turn
    // raises the event. A square area counts as portrait.
    if (std::exchange(lastOrientation, now) != now) onOrientationChanged.Raise(now);
}

void BannerAdjustments::Declare(Fields<BannerAdjustments>& type) {
    type.Field("increment", &BannerAdjustments::increment)
        .Field("isCamera", &BannerAdjustments::isCamera);
}

void BannerAdjustments::OnCreate() {
    if (!BannerAd::showing) return;
    // The coordinate is replaced by `increment`, not moved by it; the other two stay.
    Vec3 position = Object()->LocalPosition();
    (isCamera ? position.z : position.y) = increment;
    Object()->SetLocalPosition(position);
}

}  // namespace kerfu
