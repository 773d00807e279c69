#pragma once

#include "support/game_test.h"

namespace kerfu {

/// Plays the shipped cave by clicks and drags. A test fills the save, then calls `Enter`.
class CaveTest : public GameTest {
public:
    CaveTest();

    static void Enter();
    /// Quits, lets time pass, and comes back to the cave with what was saved.
    static void Restart(std::chrono::seconds away = {});
    /// Leaves by the play button, and waits until the run is live.
    static void StartRun();

    /// Clicks the visible object whose path ends so, and lets the screen settle.
    static void Click(const std::string& path);
    static void Drag(Vec2 from, Vec2 to, int frames);

    static bool Shows(const std::string& path);
    static std::vector<std::string> Texts();
};

}  // namespace kerfu
