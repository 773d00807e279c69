#include "engine/canvas/controls/navigation.h"

#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/controls/scroll_view.h"

namespace kerfu {
namespace {

/// How much more a step aside counts than a step ahead.
constexpr float SIDEWAYS_COST = 2.5f;
/// In pixels. Controls of one row differ by less.
constexpr float MIN_STEP = 8;

bool IsInUncoveredScrollView(const Control& control) {
    const auto* view = control.Object()->GetInParents<ScrollView>();
    const Canvas* canvas = control.FindCanvas();
    if (!view || !canvas) return false;
    const Vec3 middle = view->Object()->TransformPoint({view->Area().Center(), 0});
    const SceneObject* hit = Canvas::HitTest(canvas->WorldToScreen(middle));
    return hit && hit->IsWithin(view->Object());
}

Control* LinkTowards(const Control::Links& links, Vec2 direction) {
    if (direction.x != 0) return direction.x > 0 ? links.right : links.left;
    return direction.y > 0 ? links.up : links.down;
}

}  // namespace

bool IsReachable(const Control& control) {
    return control.navigable && control.IsInteractable() &&
           (control.CanBePressed() || IsInUncoveredScrollView(control));
}

Control* FindNeighbour(const Control& from, Vec2 direction) {
    if (Control* linked = LinkTowards(from.links, direction); linked && IsReachable(*linked)) {
        return linked;
    }
    Control* nearest = nullptr;
    float lowestCost = std::numeric_limits<float>::max();
    for (Control* control : Control::Enabled()) {
        const Vec2 offset = control->ScreenCenter() - from.ScreenCenter();
        const float ahead = glm::dot(offset, direction);
        const float cost = ahead + SIDEWAYS_COST * glm::length(offset - direction * ahead);
        if (ahead < MIN_STEP || cost >= lowestCost || !IsReachable(*control)) continue;
        nearest = control;
        lowestCost = cost;
    }
    return nearest;
}

Control* FindFirstControl() {
    const auto rank = [](const Control* control) {
        return std::pair(control->navigationPriority,
                         control->Area().width * control->Area().height);
    };
    Control* best = nullptr;
    for (Control* control : Control::Enabled()) {
        if ((!best || rank(control) > rank(best)) && IsReachable(*control)) best = control;
    }
    return best;
}

}  // namespace kerfu
