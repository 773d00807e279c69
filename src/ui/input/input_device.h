#pragma once

#include <array>
#include <string>

#include "engine/input/key.h"

namespace kerfu {

enum class GamepadButton { UP, DOWN, LEFT, RIGHT, ACTION, BACK, CAMERA, MENU, SCREENSHOT, COUNT };

enum class GamepadAxis {
    L_JOYSTICK_X,
    L_JOYSTICK_Y,
    R_JOYSTICK_X,
    R_JOYSTICK_Y,
    D_PAD_X,
    D_PAD_Y,
    COUNT
};

/// Which keys and input axes stand for the logical buttons and axes on one kind of device.
struct InputDevice {
    static constexpr Key BUTTON_NOT_BOUND = Key::Print;

    static InputDevice Remote(std::string name);
    /// The arrow keys, Return and Escape of a desktop keyboard.
    static InputDevice Keyboard(std::string name);
    static InputDevice Controller(std::string name);
    /// A remote if its name says so, and a controller otherwise.
    static InputDevice OfJoystick(std::string_view reportedName);

    Key KeyOf(GamepadButton button) const { return keyMapping[static_cast<size_t>(button)]; }
    bool IsBound(GamepadButton button) const { return KeyOf(button) != BUTTON_NOT_BOUND; }
    /// Empty when the device has no such axis.
    std::string_view AxisName(GamepadAxis axis) const {
        return axisMapping[static_cast<size_t>(axis)];
    }
    bool IsInverted(GamepadAxis axis) const;
    bool DirectionPadIsButtons() const;
    /// A bound key is held, or an axis leans well over.
    bool IsBeingUsed() const;

    std::string name;
    std::array<Key, static_cast<size_t>(GamepadButton::COUNT)> keyMapping{};
    std::array<std::string_view, static_cast<size_t>(GamepadAxis::COUNT)> axisMapping{};
    /// Its vertical axes count downwards.
    bool invertsVertical = false;
};

}  // namespace kerfu
