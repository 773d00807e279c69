/*
 * Turns fingers and mouse buttons into hover, press, click, drag and drop events. A fetch returns
 * a copy of the pointer's record with this frame's movement and flags; Hover, Press, Drag and
 * Release change that copy and send the events. Keep must then store it, since the next fetch
 * starts from the stored record. Press sets up what Drag and Release later read.
 */
#include "engine/canvas/events/pointer_input_module.h"

#include "engine/base/time.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"

namespace kerfu {
namespace {

/// Seconds within which presses on one object count as a double click.
constexpr float MULTI_CLICK_TIME = 0.3f;
/// Seconds for which a resting pointer is taken to be over the same object.
constexpr float RESTING_TEST_INTERVAL = 0.1f;
/// Mouse buttons count down from here, clear of the fingers' ids.
constexpr int FIRST_MOUSE_ID = -1000;

}  // namespace

PointerInputModule::Pointer PointerInputModule::Fetch(int id, Vec2 position) {
    const auto known = records.find(id);
    PointerRecord record =
        known == records.end() ? PointerRecord{.id = id, .position = position} : known->second;
    record.delta = position - std::exchange(record.position, position);
    return {record};
}

SceneObject* PointerInputModule::ObjectAt(const Pointer& pointer) {
    const PointerRecord& record = pointer.record;
    // A press, a release, movement or scrolling forces a full test. A resting pointer keeps its
    // last object until the interval, shared by all pointers, runs out, so it still notices
    // objects that move beneath it.
    const bool resting = !pointer.pressed && !pointer.released && record.delta == Vec2() &&
                         record.scrollDelta == Vec2();
    if (resting && Time::UnscaledNow() < nextFullTest) return record.over;
    nextFullTest = Time::UnscaledNow() + RESTING_TEST_INTERVAL;
    return Canvas::HitTest(record.position);
}

PointerInputModule::Pointer PointerInputModule::FetchTouch(const Touch& touch) {
    Pointer pointer = Fetch(touch.fingerId, touch.position);
    pointer.pressed = touch.phase == Touch::Phase::Began || !records.contains(touch.fingerId);
    pointer.released = touch.phase == Touch::Phase::Ended;
    pointer.record.over = ObjectAt(pointer);
    return pointer;
}

PointerInputModule::Pointer PointerInputModule::FetchMouse(PointerRecord::Button button) {
    const int index = static_cast<int>(button);
    // Needs the mouse keys to follow MouseLeft in the order of Button. The ids become -1000, -1001
    // and -1002.
    const auto key = static_cast<Key>(static_cast<int>(Key::MouseLeft) + index);
    Pointer pointer = Fetch(FIRST_MOUSE_ID - index, Input::MousePosition());
    pointer.pressed = Input::WasPressed(key);
    // Also a release that came while the window had no focus.
    pointer.released = Input::WasReleased(key) || (pointer.record.pressed && !Input::IsHeld(key));
    pointer.record.button = button;
    if (button == PointerRecord::Button::Left) pointer.record.scrollDelta = Input::Scroll();
    if (button == PointerRecord::Button::Left || pointer.released || Input::IsHeld(key)) {
        pointer.record.over = ObjectAt(pointer);
    }
    return pointer;
}

void PointerInputModule::Keep(const PointerRecord& record) {
    records.insert_or_assign(record.id, record);
}

// From A/B/C to A/D, C and B get an exit, then D gets an enter; A holds both and hears nothing.
// With a null target every parent up to the root is left.
void PointerInputModule::Hover(PointerRecord& record, SceneObject* target) {
    SceneObject* previous = std::exchange(record.hovered, target);
    if (previous == target) return;
    for (SceneObject* left = previous; left && !(target && target->IsWithin(left));
         left = left->Parent()) {
        Send(left, &HoverHandler::OnPointerExit, record);
    }
    for (SceneObject* entered = target; entered && !(previous && previous->IsWithin(entered));
         entered = entered->Parent()) {
        Send(entered, &HoverHandler::OnPointerEnter, record);
    }
}

void PointerInputModule::Press(PointerRecord& record, bool hoverFirst) {
    record.eligibleForClick = true;
    record.delta = {};
    record.dragging = false;
    record.useDragThreshold = true;
    record.pressPosition = record.position;
    record.overAtPress = record.over;
    // Done before OnPointerDown, so that a handler may select its own object there. A press that
    // leads to the selected object keeps the selection.
    if (FindHandler<SelectHandler>(record.over) != System().Selected())
        System().SetSelected(nullptr);
    if (hoverFirst) Hover(record, record.over);

    SceneObject* taker = SendUpwards(record.over, &PressHandler::OnPointerDown, record);
    if (!taker) taker = FindHandler<ClickHandler>(record.over);
    const float now = Time::UnscaledNow();
    // Presses at 1.0, 1.2 and 1.4 s on one object count 1, 2 and 3, since clickTime moves on with
    // each press.
    const bool repeated = taker == record.lastPressed && now - record.clickTime < MULTI_CLICK_TIME;
    record.clickCount = repeated ? record.clickCount + 1 : 1;
    record.clickTime = now;
    record.pressed = taker;
    // useDragThreshold was reset above, so OnPotentialDrag can turn it off for this press.
    record.dragged = SendUpwards(record.over, &DragHandler::OnPotentialDrag, record);
}

void PointerInputModule::Release(PointerRecord& record) {
    Send(record.pressed, &PressHandler::OnPointerUp, record);
    const bool wasDragging = record.dragged && record.dragging;
    // A click needs the press and the release to lead to the same click handler; a drag that ends
    // elsewhere becomes a drop.
    if (record.eligibleForClick && record.pressed == FindHandler<ClickHandler>(record.over)) {
        Send(record.pressed, &ClickHandler::OnPointerClick, record);
    } else if (wasDragging) {
        SendUpwards(record.over, &DropHandler::OnDrop, record);
    }
    record.eligibleForClick = false;
    record.lastPressed = std::exchange(record.pressed, nullptr);
    if (wasDragging) Send(record.dragged, &DragHandler::OnEndDrag, record);
    record.dragging = false;
    record.dragged = nullptr;
}

void PointerInputModule::Drag(PointerRecord& record) {
    if (!record.dragged || record.delta == Vec2()) return;
    if (!record.dragging) {
        // With a threshold of 10, a press at (100, 100) that moves to (106, 108) has gone 10 and
        // begins the drag; at (106, 107) it still waits.
        const float travelled = glm::distance(record.position, record.pressPosition);
        if (record.useDragThreshold && travelled < static_cast<float>(System().dragThreshold))
            return;
        record.dragging = true;
        Send(record.dragged, &DragHandler::OnBeginDrag, record);
    }
    // Scrolling a list must not click the row that the finger landed on.
    if (record.pressed != record.dragged) {
        // Cleared before the event goes out, so Release sends no second OnPointerUp.
        Send(std::exchange(record.pressed, nullptr), &PressHandler::OnPointerUp, record);
        record.eligibleForClick = false;
    }
    Send(record.dragged, &DragHandler::OnDrag, record);
}

void PointerInputModule::DropPointers() {
    // The map is emptied first, so a handler that gets back here finds no records and cannot
    // disturb the loop.
    for (auto& [id, record] : std::exchange(records, {})) Hover(record, nullptr);
}

void PointerInputModule::ClearSelection() {
    DropPointers();
    System().SetSelected(nullptr);
}

}  // namespace kerfu
