#pragma once

#include <SDL.h>

namespace kerfu {

/// A game controller that exists only in software, plugged in for one test.
class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    /// Presses and releases, giving the game time to act on each.
    void Tap(SDL_GameControllerButton button);
    void Unplug();

private:
    int index = -1;
    SDL_Joystick* pad = nullptr;
};

}  // namespace kerfu
