#pragma once

#include <cstdint>

namespace kerfu {

/// Keyboard keys by their place on the keyboard (the USB usage codes), then mouse and pad buttons.
enum class Key : int16_t {
    None = 0,
    A = 4,
    D = 7,
    S = 22,
    W = 26,
    Return = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    BackQuote = 53,
    Print = 70,
    RightArrow = 79,
    LeftArrow = 80,
    DownArrow = 81,
    UpArrow = 82,
    KeypadEnter = 88,
    Menu = 101,

    MouseLeft = 512,
    MouseRight,
    MouseMiddle,

    /// The face buttons: south, east, west, north.
    JoystickButton0 = 528,
    JoystickButton1,
    JoystickButton2,
    JoystickButton3,
    JoystickLeftShoulder,
    JoystickRightShoulder,

    Count
};

}  // namespace kerfu
