#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace kerfu {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    enum class Source {
        Finger,
        /// The left mouse button. The interface reads the mouse itself and skips these.
        Mouse,
        /// A key, shoulder or stick that holds one half of the screen. Never presses a button.
        Steering,
    };

    int fingerId = 0;
    Vec2 position;
    Vec2 delta;
    Phase phase = Phase::Began;
    Source source = Source::Finger;
};

/// This frame's keys, touches, mouse and pads. Positions are screen pixels from the bottom left.
class Input {
public:
    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// `WasPressed`, and nobody else will see this press.
    static bool TakePress(Key key);

    /// A touch is listed once more, as `Ended`, in the frame it lifts.
    static std::span<const Touch> Touches();

    static Vec2 MousePosition();
    static Vec2 Scroll();

    /// "Horizontal" and "Vertical" (arrow keys; up is positive), or one of a pad's in the order of
    /// `PadAxis`: "X axis", "Y axis", "3rd axis" to "6th axis". 0 for any other name.
    static float Axis(std::string_view name);
    /// "Submit" (Enter), "Cancel" (Escape), or "Horizontal" or "Vertical" when either of their keys
    /// went down. A pad's axes are never pressed.
    static bool WasButtonPressed(std::string_view name);

    static const std::vector<std::string>& JoystickNames();
    static void SetJoystickNames(std::vector<std::string> names);

    /// Queues an event for the next frame. A press and its release never fall into one frame.
    static void Feed(const InputEvent& event);

    /// While set, the game sees every key, button and finger as released.
    static void SetSwallowed(bool swallowed);

    static void BeginFrame();
};

}  // namespace kerfu
