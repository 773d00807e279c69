/*
 * Lays out bars by moving rectangles, without building a mesh. The capped bar places its three
 * parts anew whenever it is enabled or resized, while the progress bar turns its value into its
 * own anchors. Loaded and animated values go through the same setter, which also clamps them.
 */
#include "ui/graphics/ui_bars.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"

namespace kerfu {

KERFU_COMPONENT(UICappedBar);
KERFU_COMPONENT(UIProgressBar);

void UICappedBar::Declare(Fields<UICappedBar>& type) {
    type.Field("axis", &UICappedBar::axis)
        .Field("cap1", &UICappedBar::cap1)
        .Field("fill", &UICappedBar::fill)
        .Field("cap2", &UICappedBar::cap2);
}

void UICappedBar::OnResized() {
    const Vec2 size = Area().Size();
    // Flexible follows the longer side, and a square counts as vertical.
    const bool horizontal = axis == Axis::Horizontal || (axis == Axis::Flexible && size.x > size.y);
    const Vec2 thickness = horizontal ? Vec2(size.y, 0) : Vec2(0, size.x);
    const auto place = [](UIRect* part, Anchor anchor, Vec2 sizeDelta) {
        if (!part) return;
        part->SetAnchor(anchor);
        part->SetSizeDelta(sizeDelta);
        part->SetAnchoredPosition({});
    };
    place(cap1, horizontal ? Anchor::FillLeft : Anchor::FillBottom, thickness);
    // A horizontal bar of 100 by 20 gives the caps a size delta of (20, 0) and the middle (-20,
    // 0).
    place(fill, Anchor::Fill, -thickness);
    place(cap2, horizontal ? Anchor::FillRight : Anchor::FillTop, thickness);
}

void UIProgressBar::Declare(Fields<UIProgressBar>& type) {
    type.Field("value", &UIProgressBar::value)
        .Field("axis", &UIProgressBar::axis)
        .Field("reverse", &UIProgressBar::reverse)
        .Field("useProgressGradient", &UIProgressBar::useProgressGradient)
        .Field("colorGradient", &UIProgressBar::colorGradient)
        .Method("SetValue", &UIProgressBar::SetValue);
}

void UIProgressBar::SetValue(float amount) {
    // NaN fails the comparison and so becomes 0, like a negative amount.
    value = amount > 0 ? std::min(amount, 1.0f) : 0;
    UIRect& rect = Rectangle();
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    const int along = axis == 0 ? 0 : 1;
    // Only the anchors along the axis change. A value of 0.25 spans 0 to 0.25, or 0.75 to 1 in
    // reverse.
    min[along] = reverse ? 1 - value : 0;
    max[along] = reverse ? 1 : value;
    rect.SetAnchors(min, max);
    if (auto* image = Object()->Get<Graphic>(); image && useProgressGradient && colorGradient) {
        image->SetColor(colorGradient->Evaluate(value));
    }
}

}  // namespace kerfu
