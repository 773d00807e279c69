/*
 * Scrolls by pad in two ways. The scroll view turns move events into a speed and adds the stick's
 * lean each frame, while the separate follower eases its view until the selected row is visible.
 * Both work in normalized positions, where a y of 0 is the bottom.
 */
#include "ui/input/marlok_scroll_rect.h"

#include "engine/base/time.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/ui_rect.h"
#include "engine/scene/fields.h"
#include "ui/input/gamepad.h"

namespace kerfu {
namespace {

// Per frame, in fractions of the whole range.
constexpr float MOVE_PUSH = 0.1f;
constexpr float SPEED_SPENT = 0.1f;
constexpr float STICK_RATE = 0.0175f;
// The combined lean must pass about 0.57 to move the view. A full push of the direction pad does
// so alone, as 0.75 * 0.0175 is 0.013.
constexpr float MIN_STICK_STEP = 0.01f;
constexpr float DPAD_WEIGHT = 0.75f;

/// How far below a row the selected object may lie.
constexpr int MAX_ROW_DEPTH = 3;

SceneObject* RowOf(SceneObject* selected, const SceneObject* content) {
    for (int depth = 0; selected && depth <= MAX_ROW_DEPTH;
         ++depth, selected = selected->Parent()) {
        if (selected->Parent() == content) return selected;
    }
    return nullptr;
}

}  // namespace

KERFU_COMPONENT(MarlokScrollRect);
KERFU_COMPONENT(ScrollToSelected);

void MarlokScrollRect::SelectSelf() {
    if (EventSystem* system = EventSystem::Current()) system->SetSelected(Object());
}

void MarlokScrollRect::OnBeginDrag(PointerRecord& pointer) {
    SelectSelf();
    ScrollView::OnBeginDrag(pointer);
}

void MarlokScrollRect::OnMove(MoveEvent& event) {
    // Repeated moves build up: full moves from rest give 0.1, then 0.3 if none is spent between. A
    // full move the other way outweighs the present speed and turns the view at once.
    speed += (glm::abs(speed) + MOVE_PUSH) * event.move * Vec2(horizontal, vertical);
}

void MarlokScrollRect::OnUpdate() {
    using enum GamepadAxis;
    const Vec2 lean = Vec2(Gamepad::GetAxis(D_PAD_X), Gamepad::GetAxis(D_PAD_Y)) * DPAD_WEIGHT +
                      Vec2(Gamepad::GetAxis(L_JOYSTICK_X), Gamepad::GetAxis(L_JOYSTICK_Y));
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // Each frame spends a tenth of the speed, so a speed of 0.1 carries the view 0.01, then
        // 0.009, and 0.1 in all.
        float position = NormalizedPosition()[axis] + speed[axis] * SPEED_SPENT;
        speed[axis] -= speed[axis] * SPEED_SPENT;
        if (movement == Movement::Clamped) position = Clamp01(position);
        if (std::abs(lean[axis] * STICK_RATE) > MIN_STICK_STEP) position += lean[axis] * STICK_RATE;
        SetNormalizedPosition(axis, position);
    }
}

void ScrollToSelected::Declare(Fields<ScrollToSelected>& type) {
    type.Field("scrollSpeed", &ScrollToSelected::scrollSpeed);
}

void ScrollToSelected::OnUpdate() {
    ScrollView& view = *Object()->Require<ScrollView>();
    const SceneObject* row = RowOf(Gamepad::GetCurrentlySelected(), view.content->Object());
    const float hidden = view.content->Size().y - view.Area().height;
    // Yields to a drag, and rules out a division by zero below.
    if (!row || hidden <= 0 || view.IsDragging()) return;

    // Heights are measured from the content's bottom.
    const Rect rowArea = UIRect::AreaOf(row);
    const float rowBottom = row->LocalPosition().y + rowArea.y - view.content->Area().y;
    const Vec2 position = view.NormalizedPosition();
    const float bottom = hidden * position.y;
    const float above = rowBottom + rowArea.height - (bottom + view.Area().height);
    // With 600 hidden of 1000, a view at 0.5 shows heights 300 to 700. A row from 720 to 770 gives
    // 70, one from 250 to 300 gives -50, and one inside gives 0.
    const float delta = above > 0 ? above : std::min(rowBottom - bottom, 0.0f);
    if (delta == 0) return;

    // Covers a share of the remaining distance each frame, and brings x back to 0 as well.
    const Vec2 eased =
        Lerp(position, Vec2(0, (bottom + delta) / hidden), scrollSpeed * Time::Delta());
    for (const int axis : {0, 1}) view.SetNormalizedPosition(axis, eased[axis]);
}

}  // namespace kerfu
