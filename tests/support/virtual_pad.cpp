/*
 * Attaches a virtual SDL joystick and polls the devices after each change, so that the game
 * notices it at once. Tap takes 0.6 seconds of game time, half for each state.
 */
#include "support/virtual_pad.h"

#include "engine/input/devices.h"
#include "support/game_test.h"

namespace kerfu {
namespace {

constexpr float SECONDS_PER_STATE = 0.3f;

}  // namespace

VirtualPad::VirtualPad() {
    // Without this SDL drops joystick events while the window has no focus, as in an unattended
    // run.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Devices::Open();
    index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
    pad = SDL_JoystickOpen(index);
    Devices::Poll();
}

VirtualPad::~VirtualPad() {
    Unplug();
}

void VirtualPad::Tap(SDL_GameControllerButton button) {
    for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
        SDL_JoystickSetVirtualButton(pad, button, state);
        Devices::Poll();
        GameTest::RunFor(SECONDS_PER_STATE);
    }
}

void VirtualPad::Unplug() {
    if (!pad) return;
    // Clearing the pointer makes the destructor's call do nothing after an explicit Unplug().
    SDL_JoystickClose(std::exchange(pad, nullptr));
    SDL_JoystickDetachVirtual(index);
    Devices::Poll();
}

}  // namespace kerfu
