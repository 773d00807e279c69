/*
 * Describes each kind of device as two tables, one of keys and one of axes, indexed by enum value.
 * Entries must therefore follow the order of GamepadButton and GamepadAxis. The factories fill the
 * tables, and only the check for use reads live input.
 */
#include "ui/input/input_device.h"

#include "engine/canvas/text/utf8.h"
#include "engine/input/input.h"

namespace kerfu {
namespace {

constexpr std::array REMOTE_NAMES = {"google nexus player remote", "android tv remote",
                                     "amazon fire tv remote"};
// Keeps a stick that drifts a little around its rest from taking over.
constexpr float DELIBERATE_LEAN = 0.5f;
constexpr Key UNBOUND = InputDevice::BUTTON_NOT_BOUND;

}  // namespace

InputDevice InputDevice::Remote(std::string name) {
    // No axes are given, so the direction pad is read through the arrow keys.
    return {std::move(name),
            {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::KeypadEnter,
             Key::Escape, UNBOUND, Key::Menu, UNBOUND}};
}

InputDevice InputDevice::Keyboard(std::string name) {
    // The arrows work as a stick, through the axes that they already drive, so that a held one
    // repeats. Return and Enter are left to the input module's own submit, which knows both.
    return {std::move(name),
            {UNBOUND, UNBOUND, UNBOUND, UNBOUND, UNBOUND, Key::Escape, UNBOUND, Key::Menu, UNBOUND},
            {"Horizontal", "Vertical", "", "", "", ""}};
}

InputDevice InputDevice::Controller(std::string name) {
    return {std::move(name),
            {UNBOUND, UNBOUND, UNBOUND, UNBOUND, Key::JoystickButton0, Key::JoystickButton1,
             Key::JoystickButton3, Key::Menu, Key::JoystickButton2},
            {"X axis", "Y axis", "3rd axis", "4th axis", "5th axis", "6th axis"},
            true};
}

InputDevice InputDevice::OfJoystick(std::string_view reportedName) {
    // The known names are in lower case, so the reported one must be too. The record keeps the
    // lowered name.
    const std::string name = ToLowerUtf8(reportedName);
    const auto isNamed = [&](const char* remote) { return name.find(remote) != name.npos; };
    return std::ranges::any_of(REMOTE_NAMES, isNamed) ? Remote(name) : Controller(name);
}

bool InputDevice::IsInverted(GamepadAxis axis) const {
    // Relies on the enum alternating X and Y: the vertical axes are 1, 3 and 5.
    return invertsVertical && static_cast<int>(axis) % 2 == 1;
}

bool InputDevice::DirectionPadIsButtons() const {
    using enum GamepadButton;
    return IsBound(UP) && IsBound(DOWN) && IsBound(LEFT) && IsBound(RIGHT);
}

bool InputDevice::IsBeingUsed() const {
    // Unbound entries hold a real key, and holding that one must not count.
    const auto isHeld = [](Key key) { return key != UNBOUND && Input::IsHeld(key); };
    const auto leans = [](auto axis) { return std::abs(Input::Axis(axis)) > DELIBERATE_LEAN; };
    return std::ranges::any_of(keyMapping, isHeld) || std::ranges::any_of(axisMapping, leans);
}

}  // namespace kerfu
