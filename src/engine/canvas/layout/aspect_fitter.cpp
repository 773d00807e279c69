/*
 * Sizes a rectangle to a fixed ratio of width to height. A new ratio queues the object's drivers
 * through MarkDirty, and Arrange later derives either one side from the other or both from the
 * parent's area.
 */
#include "engine/canvas/layout/aspect_fitter.h"

#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

// Arrange divides by the ratio, so zero and negative values are raised to this.
constexpr float MIN_RATIO = 0.001f;

}  // namespace

KERFU_COMPONENT(AspectFitter);

void AspectFitter::Declare(Fields<AspectFitter>& type) {
    type.Field("mode", &AspectFitter::mode)
        .Property("ratio", &AspectFitter::Ratio, &AspectFitter::SetRatio);
}

void AspectFitter::SetRatio(float widthOverHeight) {
    ratio = std::max(widthOverHeight, MIN_RATIO);
    MarkDirty(Object());
}

void AspectFitter::Arrange() {
    UIRect& rect = Rectangle();
    if (mode == Mode::WidthFromHeight) return rect.SetLength(0, rect.Size().y * ratio);
    if (mode == Mode::HeightFromWidth) return rect.SetLength(1, rect.Size().x / ratio);

    const Vec2 parent = UIRect::AreaOf(Object()->Parent()).Size();
    // With a parent of 200 by 100 and a ratio of 1, fitting gives a height of 100 and covering
    // gives 200.
    const float height = mode == Mode::FitInParent ? std::min(parent.y, parent.x / ratio)
                                                   : std::max(parent.y, parent.x / ratio);
    // Stretched anchors make it hear of every change in the parent's size.
    rect.SetAnchors(Vec2(0), Vec2(1));
    // With anchors at the parent's corners the delta is the difference from the parent's size: 100
    // by 100 in 200 by 100 needs (-100, 0).
    rect.SetSizeDelta(Vec2(height * ratio, height) - parent);
}

}  // namespace kerfu
