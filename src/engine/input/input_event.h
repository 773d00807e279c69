#pragma once

#include <variant>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace kerfu {

/// The axes of all pads together. Right and down are positive.
enum class PadAxis { LeftX, LeftY, RightX, RightY, DPadX, DPadY, Count };

// What devices, tests and the scripted player feed to `Input`. Positions are screen pixels from the
// bottom left.

struct KeyEvent {
    Key key;
    bool down;
};

struct MouseMoveEvent {
    Vec2 position;
};

struct ScrollEvent {
    Vec2 amount;
};

/// A finger is at `position`, or leaves the screen there.
struct FingerEvent {
    int fingerId;
    Vec2 position;
    bool down;
};

struct PadAxisEvent {
    PadAxis axis;
    float value;
};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, ScrollEvent, FingerEvent, PadAxisEvent>;

}  // namespace kerfu
