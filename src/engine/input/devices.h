#pragma once

#include <string>

#include "engine/input/key.h"

namespace kerfu {

/// Turns the system's events into `Input`, and into the application's pause, resume and quit.
class Devices {
public:
    /// Starts listening, also for pads that are plugged in later. Needs no window.
    static void Open();
    static void Close();

    static void Poll();

    /// Shakes every pad; `strength` is from 0 to 1.
    static void Rumble(float strength, float seconds);

    /// The key with that SDL name, or `Key::None`.
    static Key KeyNamed(const std::string& name);
};

}  // namespace kerfu
