/*
 * Collects events in a queue and turns them into one steady state per frame. BeginFrame applies
 * queued events to `actual` until one must wait, copies the result to `seen`, derives the pressed
 * and released keys, adds fingers that stand in for mouse and steering keys, and updates the touch
 * list. The queries read that state, so their answers hold for the frame, except that TakePress
 * uses up a press.
 */
#include "engine/input/input.h"

#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "engine/window/screen.h"

namespace kerfu {
namespace {

constexpr int MOUSE_FINGER = 100;
constexpr int LEFT_STEERING_FINGER = 101;
constexpr int RIGHT_STEERING_FINGER = 102;

// How far a stick must lean to hold its half of the screen.
constexpr float STEERING_LEAN = 0.45f;

using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

/// The controls as the events left them.
struct Controls {
    Keys keys;
    std::map<int, Vec2> fingers;
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
};

// Events that don't fit into a frame stay here, in order, for the next one.
std::deque<InputEvent> queue;
Controls actual;
Controls seen;
Keys pressed;
Keys released;
Vec2 mousePosition;
Vec2 scroll;
std::vector<Touch> touches;
std::vector<std::string> joystickNames;
bool isSwallowed = false;

size_t Index(auto value) {
    return static_cast<size_t>(value);
}

/// Applies the events of one frame. Each call says whether the event still belongs to it.
struct FrameEvents {
    bool operator()(const KeyEvent& event) {
        const size_t key = Index(event.key);
        // An unknown key or one already in that state is used up without counting as a change.
        if (key >= changedKeys.size() || actual.keys[key] == event.down) return true;
        // A second change of one key ends the frame's events. With down and up both queued, this
        // frame gets the down and the next gets the up.
        if (changedKeys[key]) return false;
        changedKeys.set(key);
        actual.keys[key] = event.down;
        return true;
    }

    bool operator()(const MouseMoveEvent& event) const {
        // A press or release happens where the pointer was at the time.
        if (changedKeys[Index(Key::MouseLeft)]) return false;
        mousePosition = event.position;
        return true;
    }

    bool operator()(const ScrollEvent& event) const {
        scroll += event.amount;
        return true;
    }

    bool operator()(const FingerEvent& event) {
        // Once a finger has landed or lifted, even its next move waits, so a new touch is first
        // listed where it landed.
        if (changedFingers.contains(event.fingerId)) return false;
        // Plain moves don't mark the finger, so several of them in a frame merge into the last
        // position.
        if (actual.fingers.contains(event.fingerId) != event.down) {
            changedFingers.insert(event.fingerId);
        }
        if (event.down) {
            actual.fingers[event.fingerId] = event.position;
        } else {
            actual.fingers.erase(event.fingerId);
            // The finger is gone from `actual`, so UpdateTouches needs its last position from
            // here.
            liftedAt[event.fingerId] = event.position;
        }
        return true;
    }

    bool operator()(const PadAxisEvent& event) const {
        actual.axes[Index(event.axis)] = event.value;
        return true;
    }

    Keys changedKeys;
    std::set<int> changedFingers;
    std::map<int, Vec2> liftedAt;
};

void AddStandInFingers() {
    if (Input::IsHeld(Key::MouseLeft)) seen.fingers[MOUSE_FINGER] = mousePosition;

    // Stick and D-pad add up: a stick at -0.3 alone holds neither half, while D-pad left, at -1,
    // holds the left one.
    const float lean = seen.axes[Index(PadAxis::LeftX)] + seen.axes[Index(PadAxis::DPadX)];
    const bool both = Input::IsHeld(Key::DownArrow) || Input::IsHeld(Key::S);
    if (both || Input::IsHeld(Key::LeftArrow) || Input::IsHeld(Key::A) ||
        Input::IsHeld(Key::JoystickLeftShoulder) || lean < -STEERING_LEAN) {
        seen.fingers[LEFT_STEERING_FINGER] = Screen::Size() * Vec2(0.25f, 0.5f);
    }
    if (both || Input::IsHeld(Key::RightArrow) || Input::IsHeld(Key::D) ||
        Input::IsHeld(Key::JoystickRightShoulder) || lean > STEERING_LEAN) {
        seen.fingers[RIGHT_STEERING_FINGER] = Screen::Size() * Vec2(0.75f, 0.5f);
    }
}

Touch::Source SourceOf(int fingerId) {
    if (fingerId < MOUSE_FINGER) return Touch::Source::Finger;
    return fingerId == MOUSE_FINGER ? Touch::Source::Mouse : Touch::Source::Steering;
}

void UpdateTouches(const std::map<int, Vec2>& liftedAt) {
    // Ended touches have had their one frame. Removing them first also lets a new finger reuse the
    // number and start as Began.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    // A copy, because matched fingers are taken out of it; those left over at the end are new
    // touches.
    std::map<int, Vec2> unlisted = seen.fingers;
    for (Touch& touch : touches) {
        const Vec2 before = touch.position;
        if (const auto finger = unlisted.extract(touch.fingerId)) {
            touch.position = finger.mapped();
            touch.phase = touch.position == before ? Touch::Phase::Stationary : Touch::Phase::Moved;
        } else {
            if (liftedAt.contains(touch.fingerId)) touch.position = liftedAt.at(touch.fingerId);
            touch.phase = Touch::Phase::Ended;
        }
        touch.delta = touch.position - before;
    }
    for (const auto& [id, position] : unlisted) {
        touches.push_back({.fingerId = id, .position = position, .source = SourceOf(id)});
    }
}

/// The keys at the negative and the positive end of an axis that keys make.
std::optional<std::pair<Key, Key>> AxisKeys(std::string_view name) {
    if (name == "Horizontal") return std::pair(Key::LeftArrow, Key::RightArrow);
    if (name == "Vertical") return std::pair(Key::DownArrow, Key::UpArrow);
    return std::nullopt;
}

}  // namespace

bool Input::IsHeld(Key key) {
    return seen.keys[Index(key)];
}

bool Input::WasPressed(Key key) {
    return pressed[Index(key)];
}

bool Input::WasReleased(Key key) {
    return released[Index(key)];
}

bool Input::TakePress(Key key) {
    const bool wasPressed = WasPressed(key);
    // Lasts for the rest of the frame. The key still counts as held.
    pressed.reset(Index(key));
    return wasPressed;
}

std::span<const Touch> Input::Touches() {
    return touches;
}

Vec2 Input::MousePosition() {
    return mousePosition;
}

Vec2 Input::Scroll() {
    return isSwallowed ? Vec2() : scroll;
}

float Input::Axis(std::string_view name) {
    static constexpr std::array PAD_AXIS_NAMES = {"X axis",   "Y axis",   "3rd axis",
                                                  "4th axis", "5th axis", "6th axis"};
    if (const auto keys = AxisKeys(name)) {
        // Both keys held together cancel out to 0.
        return static_cast<float>(IsHeld(keys->second) - IsHeld(keys->first));
    }
    const auto found = std::ranges::find(PAD_AXIS_NAMES, name);
    // The index of the name is the index of the axis, so the names must keep the order of PadAxis.
    return found == PAD_AXIS_NAMES.end() ? 0 : seen.axes[found - PAD_AXIS_NAMES.begin()];
}

bool Input::WasButtonPressed(std::string_view name) {
    if (name == "Submit") return WasPressed(Key::Return) || WasPressed(Key::KeypadEnter);
    if (name == "Cancel") return WasPressed(Key::Escape);
    const auto keys = AxisKeys(name);
    return keys && (WasPressed(keys->first) || WasPressed(keys->second));
}

const std::vector<std::string>& Input::JoystickNames() {
    return joystickNames;
}

void Input::SetJoystickNames(std::vector<std::string> names) {
    joystickNames = std::move(names);
}

void Input::Feed(const InputEvent& event) {
    queue.push_back(event);
}

void Input::SetSwallowed(bool swallowed) {
    isSwallowed = swallowed;
}

void Input::BeginFrame() {
    scroll = {};
    FrameEvents frame;
    while (!queue.empty() && std::visit(frame, queue.front())) queue.pop_front();

    // Taken before `seen` is replaced, as releases are found by comparing the two.
    const Keys before = seen.keys;
    // Events still reach `actual` while swallowed, so the true state is there when swallowing
    // ends.
    seen = isSwallowed ? Controls() : actual;
    // The mask keeps a key that was held all through the swallowing from counting as newly pressed
    // when it reappears.
    pressed = seen.keys & frame.changedKeys;
    // Compares with the last frame and not with the changed keys, so held keys count as released
    // when swallowing begins.
    released = before & ~seen.keys;
    // Has to follow the new `seen`, which IsHeld reads, and come before UpdateTouches, which lists
    // the fingers added here.
    AddStandInFingers();
    UpdateTouches(frame.liftedAt);
}

}  // namespace kerfu
