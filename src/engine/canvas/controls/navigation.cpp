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

/// How a move from one rectangle to another ranks: lower is better.
struct StepCost {
    /// Mostly level with the start along the move, so to its side rather than ahead of it.
    bool beside = false;
    /// The gaps between the edges, across the move counting more, so that a wide button leads to
    /// the row right under it rather than to one further down that happens to share its middle.
    float edges = 0;
    /// The same for the middles, between equals.
    float middles = 0;

    auto operator<=>(const StepCost&) const = default;
};

StepCost CostOfStep(const Rect& from, const Rect& to, Vec2 direction) {
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    const auto overlap = [&](int axis) {
        return std::min(from.Max()[axis], to.Max()[axis]) -
               std::max(from.Min()[axis], to.Min()[axis]);
    };
    const float shorter = std::min(from.Size()[along], to.Size()[along]);
    const Vec2 offset = to.Center() - from.Center();
    const float ahead = glm::dot(offset, direction);
    return {
        .beside = overlap(along) > shorter / 2,
        .edges = std::max(-overlap(along), 0.0f) + SIDEWAYS_COST * std::max(-overlap(across), 0.0f),
        .middles = ahead + SIDEWAYS_COST * glm::length(offset - direction * ahead)};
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
    const Rect start = from.ScreenArea();
    Control* nearest = nullptr;
    StepCost lowestCost{.beside = true, .edges = std::numeric_limits<float>::max()};
    for (Control* control : Control::Enabled()) {
        const float ahead = glm::dot(control->ScreenCenter() - from.ScreenCenter(), direction);
        if (ahead < MIN_STEP) continue;
        const StepCost cost = CostOfStep(start, control->ScreenArea(), direction);
        if (cost >= lowestCost || !IsReachable(*control)) continue;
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
