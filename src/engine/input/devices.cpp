/*
 * Translates SDL events into the events that Input queues, and into calls on the window and the
 * application. Poll drains SDL's queue and hands each event to OnEvent, which picks the handler by
 * type. Two maps last between events: the open pads by SDL instance id, and the small finger
 * numbers given to SDL's finger ids. Poll has to run before Input::BeginFrame for its events to
 * count in that frame.
 */
#include "engine/input/devices.h"

#include <map>

#include <SDL.h>

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"

namespace kerfu {
namespace {

constexpr Uint32 SUBSYSTEMS = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// SDL gives every pad the same layout, so they all go by one name.
constexpr const char* PAD_NAME = "Game Controller";

// Sticks rarely come back to exactly zero.
constexpr float STICK_DEAD_ZONE = 0.15f;

// Whether Open's subsystems are held, and so whether Close has to give them back.
bool isOpen = false;
std::map<SDL_JoystickID, SDL_GameController*> pads;
std::map<SDL_FingerID, int> fingerIds;

Key PadKey(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::JoystickButton0;
        case SDL_CONTROLLER_BUTTON_B: return Key::JoystickButton1;
        case SDL_CONTROLLER_BUTTON_X: return Key::JoystickButton2;
        case SDL_CONTROLLER_BUTTON_Y: return Key::JoystickButton3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::JoystickLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::JoystickRightShoulder;
        case SDL_CONTROLLER_BUTTON_START:
        case SDL_CONTROLLER_BUTTON_BACK: return Key::Escape;
        default: return Key::None;
    }
}

void OnPadButton(const SDL_ControllerButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Letting go of either direction sets the whole axis to 0. Up is -1 because down is positive
    // on the pad axes.
    const auto lean = [&](PadAxis axis, float value) {
        Input::Feed(PadAxisEvent{axis, down ? value : 0});
    };
    switch (event.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return lean(PadAxis::DPadX, -1);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return lean(PadAxis::DPadX, 1);
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return lean(PadAxis::DPadY, -1);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return lean(PadAxis::DPadY, 1);
        default: break;
    }
    // Buttons without a mapping give Key::None and are dropped.
    if (const Key key = PadKey(event.button); key != Key::None) Input::Feed(KeyEvent{key, down});
}

void OnPadAxis(const SDL_ControllerAxisEvent& event) {
    // The triggers follow the sticks in SDL's numbering. Cast to PadAxis they would land on the
    // D-pad's axes, so they are left out; the four stick axes have the same order in both enums.
    if (event.axis > SDL_CONTROLLER_AXIS_RIGHTY) return;
    // SDL's range is -32768 to 32767, so the lowest value divided by 32767 falls just below -1 and
    // is clamped.
    const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    Input::Feed(PadAxisEvent{static_cast<PadAxis>(event.axis),
                             std::abs(value) < STICK_DEAD_ZONE ? 0 : value});
}

void OnPadAddedOrRemoved(const SDL_ControllerDeviceEvent& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added pad `which` is a device index, but for a removed one it is the instance id.
        // The map is therefore keyed by the instance id, looked up here.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.which)) {
            pads[SDL_JoystickGetDeviceInstanceID(event.which)] = pad;
        }
    } else if (const auto pad = pads.extract(event.which)) {
        // Reached only for a pad in the map; extracting an unknown id yields an empty node.
        SDL_GameControllerClose(pad.mapped());
    }
    Input::SetJoystickNames(std::vector<std::string>(pads.size(), PAD_NAME));
}

void OnKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Holding a key down makes SDL repeat it, which would also toggle full screen over and over.
    if (event.repeat) return;
    // This press never reaches Input. The release of Return still does, and is ignored there
    // because the key isn't down.
    if (down && event.keysym.scancode == SDL_SCANCODE_RETURN && event.keysym.mod & KMOD_ALT) {
        Window::ToggleFullScreen();
    } else {
        // Relies on Key having SDL's scancode numbers for the keyboard, as KeyNamed does too.
        Input::Feed(KeyEvent{static_cast<Key>(event.keysym.scancode), down});
    }
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // The position goes first so that the click lands where it was made; Input holds back moves
    // that follow a change of the left button.
    Input::Feed(MouseMoveEvent{Window::ToScreen(event.x, event.y)});
    if (event.button == SDL_BUTTON_LEFT) Input::Feed(KeyEvent{Key::MouseLeft, down});
    if (event.button == SDL_BUTTON_RIGHT) Input::Feed(KeyEvent{Key::MouseRight, down});
    if (event.button == SDL_BUTTON_MIDDLE) Input::Feed(KeyEvent{Key::MouseMiddle, down});
}

int LowestFreeFingerId() {
    int id = 0;
    // With 0 and 1 in use, lifting 0 makes the next finger 0 again. The numbers have to stay below
    // Input's MOUSE_FINGER to count as real fingers.
    while (std::ranges::any_of(fingerIds, [&](const auto& used) { return used.second == id; }))
        ++id;
    return id;
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    // A trackpad's touches move no finger over the screen. An unknown device is taken as a screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    // A finger already known keeps its number; try_emplace then drops the newly computed one.
    const int id = fingerIds.try_emplace(event.fingerId, LowestFreeFingerId()).first->second;
    const bool down = event.type != SDL_FINGERUP;
    // SDL gives touches as fractions from the top left, hence the flip: y = 0.25 on a screen 800
    // high becomes 600.
    Input::Feed(FingerEvent{id, Screen::Size() * Vec2(event.x, 1 - event.y), down});
    // Frees the number at once. If a new finger takes it before the next frame, Input leaves that
    // touch in the queue until the frame after the lift.
    if (!down) fingerIds.erase(event.fingerId);
}

void OnWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) Window::RefreshScreen();
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetPaused(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetPaused(false);
}

void OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::RequestQuit();
        case SDL_APP_LOWMEMORY: return Application::onLowMemory.Raise();
        case SDL_WINDOWEVENT: return OnWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        case SDL_MOUSEMOTION:
            return Input::Feed(MouseMoveEvent{Window::ToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button);
        case SDL_MOUSEWHEEL: return Input::Feed(ScrollEvent{Vec2(event.wheel.x, event.wheel.y)});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return OnPadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return OnPadAxis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: return OnPadAddedOrRemoved(event.cdevice);
        default: break;
    }
}

}  // namespace

void Devices::Open() {
    // Otherwise SDL would also send mouse events for each touch, and one finger would arrive as
    // both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    isOpen = SDL_InitSubSystem(SUBSYSTEMS) == 0;
    if (!isOpen) Log::Warning("pads are not available: {}", SDL_GetError());
}

void Devices::Close() {
    // The pads are closed before their subsystem. Both members are emptied on the way, so a second
    // Close finds nothing to do.
    for (const auto& [id, pad] : std::exchange(pads, {})) SDL_GameControllerClose(pad);
    if (std::exchange(isOpen, false)) SDL_QuitSubSystem(SUBSYSTEMS);
}

void Devices::Poll() {
    // Asks SDL and not `isOpen`, so window, keyboard and mouse events still arrive if the event
    // subsystem runs but Open failed.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
}

void Devices::Rumble(float strength, float seconds) {
    // Strength 0.5 becomes 32767 of 65535 for both motors, and 0.25 seconds becomes 250
    // milliseconds.
    const auto motor = static_cast<Uint16>(Clamp01(strength) * UINT16_MAX);
    for (const auto& [id, pad] : pads) {
        SDL_GameControllerRumble(pad, motor, motor, static_cast<Uint32>(seconds * 1000));
    }
}

Key Devices::KeyNamed(const std::string& name) {
    return static_cast<Key>(SDL_GetScancodeFromName(name.c_str()));
}

}  // namespace kerfu
