/*
 * Turns mouse, finger, key and pad input into events for the canvas, one frame per Process call.
 * Process first restores a lost selection, then offers the selected object an update, a move and a
 * submit or cancel, where an event that was used stops the later ones. Fingers come next, and the
 * mouse has its turn only when no finger is down. StartFrom and SendMoveEventToSelectedObject
 * share the repeat state, so a direction held while a screen's start is selected counts as a first
 * move already made.
 */
#include "ui/input/marlok_standalone_input_module.h"

#include "engine/application.h"
#include "engine/base/time.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/controls/navigation.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/window/screen.h"
#include "ui/input/gamepad.h"

namespace kerfu {

KERFU_COMPONENT(MarlokStandaloneInputModule);

void MarlokStandaloneInputModule::AxisPair::Declare(Fields<AxisPair>& type) {
    type.Field("horizontal", &AxisPair::horizontal)
        .Field("vertical", &AxisPair::vertical)
        .Field("invertVertical", &AxisPair::invertVertical);
}

Vec2 MarlokStandaloneInputModule::AxisPair::Read() const {
    // The inversion comes before the custom logic, so `logic` gets the vertical value with its
    // final sign.
    const Vec2 raw(Input::Axis(horizontal),
                   Input::Axis(vertical) * (invertVertical ? -1.0f : 1.0f));
    return logic ? logic(raw) : raw;
}

void MarlokStandaloneInputModule::Declare(Fields<MarlokStandaloneInputModule>& type) {
    using Module = MarlokStandaloneInputModule;
    type.Field("axes", &Module::axes)
        .Field("submitButton", &Module::submitButton)
        .Field("cancelButton", &Module::cancelButton)
        .Field("inputActionsPerSecond", &Module::inputActionsPerSecond)
        .Field("repeatDelay", &Module::repeatDelay)
        .Field("forceModuleActive", &Module::forceModuleActive)
        .Field("dragThresholdScaleDpi", &Module::dragThresholdScaleDpi);
}

void MarlokStandaloneInputModule::OnStart() {
    int& threshold = System().dragThreshold;
    // At 320 dpi with a scale density of 160, a threshold of 10 becomes 20. At 80 dpi the scaled
    // value is 5, and the maximum below keeps the 10.
    const float scaled = Screen::dpi / dragThresholdScaleDpi * static_cast<float>(threshold);
    threshold = std::max(threshold, TruncateToInt(scaled));
}

bool MarlokStandaloneInputModule::ShouldActivate() const {
    // The dead zone plays no part here: a lean that differs from zero at all is enough to activate
    // the module.
    const auto isLeaning = [](const AxisPair& pair) { return pair.Read() != Vec2(); };
    return IsActiveAndEnabled() &&
           (forceModuleActive || std::ranges::any_of(axes, isLeaning) || IsMouseUsed());
}

bool MarlokStandaloneInputModule::IsMouseUsed() const {
    // A desktop with a touch screen has a mouse too: it takes the interface back from the
    // fingers' module, which can't serve it.
    const bool clicked = Input::WasPressed(Key::MouseLeft) || Input::WasPressed(Key::MouseRight) ||
                         Input::WasPressed(Key::MouseMiddle);
    return !mouseDisabled && (clicked || Input::Scroll() != Vec2());
}

void MarlokStandaloneInputModule::Activate() {
    // A selection that already exists is kept; the system's first choice only fills a gap.
    if (!System().Selected()) System().SetSelected(System().firstSelected);
}

void MarlokStandaloneInputModule::DisableMouse() {
    mouseDisabled = true;
    // Process stops short of the mouse buttons from now on, so pointers still pressed or hovering
    // would not be updated by it.
    DropPointers();
}

void MarlokStandaloneInputModule::Process() {
    // The game is paused for as long as its window lacks the focus.
    if (Application::IsPaused()) return;
    // True ends the whole frame, pointers included. After a submit that found a control it is
    // false, and the same press travels on to SendSubmitEventToSelectedObject.
    if (StartNavigationIfLost()) return;
    const bool used = SendUpdateEventToSelectedObject();
    // The order of the conditions matters: the move is sent only if the update was not used, and
    // submit only if the move was not used either.
    if (System().sendNavigationEvents && !used && !SendMoveEventToSelectedObject()) {
        SendSubmitEventToSelectedObject();
    }
    // Touches are processed even while the mouse is disabled, because the call stands first in the
    // condition.
    if (ProcessTouchEvents() || mouseDisabled) return;
    using enum PointerRecord::Button;
    for (const auto button : {Left, Right, Middle}) ProcessMouseButton(button);
}

Vec2 MarlokStandaloneInputModule::GetRawMoveVector() const {
    Vec2 sum;
    for (const AxisPair& pair : axes) {
        const Vec2 lean = pair.Read();
        // The dead zone cuts each component by itself: with 0.25, a lean of (0.2, 0.6) adds (0,
        // 0.6). Taking the sign only after the sum lets opposite leans of the two pairs cancel
        // out.
        sum += lean * glm::step(deadZone, glm::abs(lean));
    }
    Vec2 move = glm::sign(sum);
    if (navigationPad) {
        const auto [up, down, left, right] = *navigationPad;
        // A pad key replaces the axis value, and only in the frame it goes down. Right wins over
        // left, and down over up, when both go down together.
        move.x = Input::WasPressed(right) ? 1 : Input::WasPressed(left) ? -1 : move.x;
        move.y = Input::WasPressed(down) ? -1 : Input::WasPressed(up) ? 1 : move.y;
    }
    return move;
}

bool MarlokStandaloneInputModule::WasNavigationKeyPressed() const {
    const auto byAxis = [](const AxisPair& pair) {
        return Input::WasButtonPressed(pair.horizontal) || Input::WasButtonPressed(pair.vertical);
    };
    return std::ranges::any_of(axes, byAxis) ||
           (navigationPad && std::ranges::any_of(*navigationPad, Input::WasPressed));
}

bool MarlokStandaloneInputModule::StartNavigationIfLost() {
    const bool submitted =
        submitButton ? Input::WasButtonPressed(*submitButton) : Input::WasPressed(submitButtonKC);
    if (!submitted && !WasNavigationKeyPressed()) return false;
    const SceneObject* selected = System().Selected();
    const Control* control = selected ? selected->Get<Control>() : nullptr;
    // A selected object that is inactive, or whose control can't be reached, counts as lost. One
    // without a control only has to be active.
    if (selected && selected->IsActive() && (!control || IsReachable(*control))) return false;

    // Nothing on this screen is selected yet: the keys start on its main control. An arrow only
    // selects it, so that it shows where the next one leads; Return presses it at once.
    Control* start = Gamepad::StartingControl();
    StartFrom(start);
    // Without a control to start from, the frame ends here even for a submit, as there is nothing
    // to press.
    return !submitted || !start;
}

void MarlokStandaloneInputModule::StartFrom(Control* start) {
    // A null start clears the selection, and the repeat state below is still set anew.
    System().SetSelected(start ? start->Object() : nullptr);
    HighlightSelected();
    lastMoveVector = GetRawMoveVector();
    // One means that the held direction has moved already and must wait for `repeatDelay`; zero
    // lets the next direction move at once.
    consecutiveMoveCount = lastMoveVector == Vec2() ? 0 : 1;
    prevActionTime = Time::UnscaledNow();
    startedOnFrame = Time::FrameCount();
}

bool MarlokStandaloneInputModule::SendUpdateEventToSelectedObject() {
    SelectionEvent event;
    Send(System().Selected(), &SelectHandler::OnUpdateSelected, event);
    return event.used;
}

bool MarlokStandaloneInputModule::SendMoveEventToSelectedObject() {
    const Vec2 move = GetRawMoveVector();
    if (move == Vec2()) {
        // Letting go forgets the run of moves, so the next direction passes without a pause.
        consecutiveMoveCount = 0;
        return false;
    }
    // Only a held direction waits: a key going down moves at once, as does the first move after
    // letting go, even while another direction is held.
    // The key that made this screen's start selected has done its move.
    if (startedOnFrame == Time::FrameCount()) return false;
    const bool pressed = consecutiveMoveCount == 0 || WasNavigationKeyPressed();
    // Directions less than a right angle apart continue the same run: right to up-right gives 1,
    // while right to up gives 0 and starts a new one.
    const bool similar = glm::dot(move, lastMoveVector) > 0;
    // With a delay of 0.5 and 10 actions per second, a held direction moves at 0, just after 0.5,
    // and then about every 0.1 seconds. The long pause applies only between the first move and the
    // second.
    const float pause =
        similar && consecutiveMoveCount == 1 ? repeatDelay : 1 / inputActionsPerSecond;
    if (!pressed && Time::UnscaledNow() <= prevActionTime + pause) return false;

    // The third value keeps a single axis, and vertical wins: a move of (1, 1) gives (0, 1). The
    // last is the number of moves already made in this run, 0 for its first.
    MoveEvent event{
        {}, move, move.y == 0 ? move : Vec2(0, move.y), similar ? consecutiveMoveCount : 0};
    Send(System().Selected(), &NavigationHandler::OnMove, event);
    // The run advances whether or not the event was used, so an object that ignores moves is still
    // asked at the repeat rate.
    consecutiveMoveCount = similar ? consecutiveMoveCount + 1 : 1;
    prevActionTime = Time::UnscaledNow();
    lastMoveVector = move;
    return event.used;
}

void MarlokStandaloneInputModule::SendSubmitEventToSelectedObject() {
    SelectionEvent event;
    if (submitButton ? Input::WasButtonPressed(*submitButton) : Input::WasPressed(submitButtonKC)) {
        Send(System().Selected(), &NavigationHandler::OnSubmit, event);
    }
    // Cancel is checked apart from submit, so both can go out in one frame. The selection is read
    // again, and a submit that changed it sends the cancel to the new object.
    if (Input::WasButtonPressed(cancelButton)) {
        Send(System().Selected(), &NavigationHandler::OnCancel, event);
    }
}

bool MarlokStandaloneInputModule::ProcessTouchEvents() {
    bool anyFinger = false;
    for (const Touch& touch : Input::Touches()) {
        // Skipped touches don't set `anyFinger` either, so they don't keep the mouse from being
        // processed.
        if (touch.source != Touch::Source::Finger) continue;
        anyFinger = true;
        auto [record, pressed, released] = FetchTouch(touch);
        if (pressed) Press(record, true);
        if (released) {
            // The release goes first, while the record still has what it hovers over; then the
            // hover ends and the record can be removed.
            Release(record);
            Hover(record, nullptr);
            Remove(record);
            System().SetSelected(nullptr);
        } else {
            Hover(record, record.over);
            Drag(record);
            Keep(record);
        }
    }
    return anyFinger;
}

void MarlokStandaloneInputModule::ProcessMouseButton(PointerRecord::Button button) {
    auto [record, pressed, released] = FetchMouse(button);
    if (pressed) Press(record, false);
    if (released) {
        Release(record);
        // With the selection gone, the next navigation key goes through StartNavigationIfLost and
        // begins at the screen's starting control.
        System().SetSelected(nullptr);
    }
    // One button's record does the hovering for the mouse, so the other two don't repeat it.
    if (button == PointerRecord::Button::Left) Hover(record, record.over);
    Drag(record);
    if (record.scrollDelta != Vec2()) SendUpwards(record.over, &ScrollHandler::OnScroll, record);
    Keep(record);
}

}  // namespace kerfu
