#pragma once

namespace kerfu {

/// The order of a frame. Front ends (the game's main loop, the scripted player, tests) drive it.
class Engine {
public:
    /// All of a frame but the drawing, `elapsed` seconds after the last.
    static void Simulate(float elapsed);

    /// Draws the current state, without presenting it. False when the machine can't draw.
    static bool Draw();

    /// Tells the game that it quits, unloads everything, and waits for what is still being written.
    static void Shutdown();
};

}  // namespace kerfu
