/*
 * Handles presses, selection and visual feedback for controls. An accepted press sets `held` and
 * selects the control, and its release stamps the time from which the bounce is worked out; no
 * animation is stored or stepped. `Prepare` turns these flags and that time into the painter's
 * scale, saturation and selection ring. Enabled controls are kept in one shared list.
 */
#include "engine/canvas/controls/control.h"

#include "engine/base/time.h"
#include "engine/canvas/box.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/navigation.h"
#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/canvas/events/event_system.h"
#include "engine/scene/fields.h"

namespace kerfu {
namespace {

/// Per second, and radians per second.
constexpr float SPRING_DAMPING = 9;
// About four swings a second; the damping leaves roughly 1% of the swing after half a second.
constexpr float SPRING_FREQUENCY = 26;
/// Of the bounce.
constexpr float HOVER_GROWTH = 0.4f;
constexpr float DISABLED_SATURATION = 0.1f;

constexpr Color RING_COLOR{1, 0.85f, 0.2f, 1};
/// In canvas units.
constexpr float RING_WIDTH = 6;
constexpr float RING_REACH = 9;
constexpr float RING_PULSE = 2;
constexpr float RING_RADIUS = 14;
/// Radians per second.
constexpr float RING_PULSE_RATE = 6;

std::vector<Control*> enabledControls;

}  // namespace

void Control::Links::Declare(Fields<Links>& type) {
    type.Field("up", &Links::up)
        .Field("down", &Links::down)
        .Field("left", &Links::left)
        .Field("right", &Links::right);
}

void Control::Declare(Fields<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Field("bounce", &Control::bounce)
        .Field("greyWhenDisabled", &Control::greyWhenDisabled)
        .Field("navigable", &Control::navigable)
        .Field("navigationPriority", &Control::navigationPriority)
        .Field("links", &Control::links)
        .Method("SetInteractable", &Control::SetInteractable);
}

std::span<Control* const> Control::Enabled() {
    return enabledControls;
}

void Control::OnEnable() {
    enabledControls.push_back(this);
    // The control may already be the selected one when it is enabled, and must then show its ring
    // at once.
    highlighted = EventSystem::Current() && EventSystem::Current()->Selected() == Object();
}

void Control::OnDisable() {
    std::erase(enabledControls, this);
    // Otherwise a control disabled in the middle of a press could come back still held and shrunk.
    hovered = held = false;
}

bool Control::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // One enabled group that is switched off, on the object or anywhere above it, is enough to
    // block the control.
    for (const SceneObject* object = Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

Vec2 Control::ScreenCenter() const {
    const Vec3 middle = Object()->TransformPoint({Area().Center(), 0});
    const Canvas* canvas = FindCanvas();
    return canvas ? canvas->WorldToScreen(middle) : Vec2(middle);
}

Rect Control::ScreenArea() const {
    const Canvas* canvas = FindCanvas();
    const auto toScreen = [&](Vec2 corner) {
        const Vec3 point = Object()->TransformPoint({corner, 0});
        return canvas ? canvas->WorldToScreen(point) : Vec2(point);
    };
    const Vec2 a = toScreen(Area().Min());
    const Vec2 b = toScreen(Area().Max());
    // A mirrored object swaps its corners on the screen, so they are put back in order.
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

bool Control::CanBePressed() const {
    // Only the centre is tested: a control whose centre is covered by something else that takes
    // the press does not count, even if its edges are free.
    return IsInteractable() &&
           FindHandler<PressHandler>(Canvas::HitTest(ScreenCenter())) == Object();
}

bool Control::Accepts(const PointerRecord& pointer) const {
    return pointer.button == PointerRecord::Button::Left && IsInteractable();
}

void Control::Select() {
    if (EventSystem* system = EventSystem::Current()) system->SetSelected(Object());
}

void Control::OnPointerDown(PointerRecord& pointer) {
    if (!Accepts(pointer)) return;
    held = true;
    if (navigable) Select();
    // Cleared after `Select`, so that a press by pointer leaves no ring, whatever selecting did to
    // the flag.
    highlighted = false;
}

void Control::OnPointerUp(PointerRecord&) {
    // Only a press that was accepted springs back; the exchange also keeps a second release from
    // starting the bounce again.
    if (std::exchange(held, false)) Spring();
}

void Control::Spring() {
    // Unscaled, so that the bounce plays on while the game is paused.
    releaseTime = Time::UnscaledNow();
}

void Control::OnMove(MoveEvent& event) {
    if (Control* next = FindNeighbour(*this, event.direction)) next->Select();
}

float Control::FeedbackScale() const {
    if (held && hovered) return 1 - bounce;
    const float since = Time::UnscaledNow() - releaseTime;
    const float swing = std::exp(-SPRING_DAMPING * since) * std::cos(SPRING_FREQUENCY * since);
    return 1 + bounce * ((hovered && IsInteractable() ? HOVER_GROWTH : 0) - swing);
}

void Control::Prepare(CanvasPainter& painter) {
    // Tests the control's own flag rather than `IsInteractable`, so that a group switched off
    // above it does not turn it grey.
    if (!interactable && greyWhenDisabled) painter.state.saturation = DISABLED_SATURATION;
    const float scale = FeedbackScale();
    // The offset keeps the centre in place: a centre at 50 scaled by 0.9 lands on 45, and the
    // offset of 5 brings it back.
    painter.state.transform *= ComposeMatrix({Area().Center() * (1 - scale), 0}, {}, Vec3(scale));
    if (highlighted) DrawSelectionRing(painter);
}

void Control::DrawSelectionRing(CanvasPainter& painter) const {
    const auto* box = Object()->Get<Box>();
    // Swings between 7 and 11 units.
    const float reach = RING_REACH + RING_PULSE * std::sin(RING_PULSE_RATE * Time::UnscaledNow());
    UIMesh mesh;
    const auto addRing = [&](Color color, float extra) {
        // For the dark ring `extra` is 2: it starts 2 units further out and is 10 wide instead of
        // 6, so it shows by 2 on both sides. The radius grows with the distance, which keeps the
        // corners concentric with the box.
        const float out = reach + extra;
        mesh.AddBox({Rect::FromCorners(Area().Min() - out, Area().Max() + out),
                     (box ? box->radius : RING_RADIUS) + out, color, color,
                     RING_WIDTH + 2 * extra});
    };
    // The dark edge keeps it visible on pale panels.
    addRing(box ? box->outlineColor : Color::Black(), RING_WIDTH / 3);
    // Added second, so that it lies over the dark ring.
    addRing(RING_COLOR, 0);
    painter.Add(mesh);
}

}  // namespace kerfu
