#pragma once

#include <map>

#include "engine/scene/component.h"
#include "ui/input/input_device.h"
#include "ui/input/secret_code_listener.h"

namespace kerfu {

class Control;
class MarlokStandaloneInputModule;

/// Follows the pad or remote that the player last used, answers for it in logical buttons and axes,
/// and keeps a sensible control selected until the screen or the mouse is touched. Without an
/// instance every query answers as if no pad were in use.
class Gamepad : public Component {
public:
    using Button = GamepadButton;
    using Axis = GamepadAxis;

    static void Declare(Fields<Gamepad>& type);
    /// Adds it to the app-wide object.
    static void Create();

    static bool UsingGamepad() { return instance && instance->currentDevice; }
    /// Empty when none is in use.
    static std::string DeviceName();

    static bool GetButton(Button button);
    static bool GetButtonDown(Button button);
    static bool GetButtonUp(Button button);
    /// Right and up are positive.
    static float GetAxis(Axis axis);
    /// Whether Escape or the pad's back button was pressed. Nothing else will see that press.
    static bool TakeBackPress();

    /// Where navigation starts. Without one that can be reached, it starts on the main control.
    static void SetFirstButtonForNavigation(Control* button);
    static void PushFirstButtonForNavigation(Control* button);
    static void PopFirstButtonForNavigation();
    /// Null while no pad is in use.
    static Control* GetFirstButtonForNavigation();
    /// Where a pad or the keys start on this screen: the first button when it can be reached,
    /// else the main control. Null when nothing can be pressed.
    static Control* StartingControl();

    static SceneObject* GetCurrentlySelected();
    /// Only while a pad is in use.
    static void SetCurrentlySelected(Control* button);
    /// Makes left and right lead along the active ones, in the order they stand.
    static void LinkButtonsHorizontally(std::vector<Control*> buttons);

    static inline Handle<Gamepad> instance;
    static inline bool bListenForMarlokSecretCode = false;
    static inline Event<> OnMarlokSecretCodeCode;

private:
    static bool TestButton(Button button, bool (*test)(Key));

    void OnUpdate() override;
    void ChooseDevice();
    void KeepSelection();
    void UpdateUIInputMappings();
    void DisableInputModule();

    /// By reported name, so that each keeps one record.
    std::map<std::string, InputDevice> previousDevices;
    const InputDevice* currentDevice = nullptr;
    Handle<MarlokStandaloneInputModule> inputModule;

    std::vector<Handle<Control>> navigationStack;
    Handle<Control> firstButton;
    bool bHighlightSelected = false;
    SecretCodeListener secretCode;
};

}  // namespace kerfu
